/*
 * Plays the game through its own screens: it taps letters and buttons, holds keys, and steps
 * frames until a condition holds. Moves that start or end a turn finish in waitForRest, which also
 * checks the board with boardFault, so a broken layout fails the test at the move that caused it.
 * The static accessors look the scene and board up afresh on each call, and so need a play screen
 * to be running.
 */
#include "driver/PlayDriver.h"

#include <algorithm>
#include <span>

#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Node/Play/MissionIntro.h"
#include "data/Config.h"
#include "engine/base/Clock.h"

namespace support {

PlayDriver::PlayDriver(const Options& options, int seed) : Driver(options) {
    using namespace std::chrono;
    std::srand(seed);
    // Seed 1, the default, sets the clock to one second past midnight on 1 March 2026.
    engine::Clock::set(sys_days(2026y / March / 1) + seconds(seed));
}

GameScene* PlayDriver::startMission(const std::string& rule) {
    constexpr int kLevel = 2;
    signIn(kLevel);
    // The goals go into the config before the scene is created, so that they are in place when it
    // is built.
    if (!rule.empty()) Config::getConfig()->missions[kLevel] = Mission(rule);
    GameScene* screen = run(GameScene::create(GameScene::Mode::Mission, false));
    closeIntro();
    return screen;
}

GameScene* PlayDriver::startSurvival() {
    signIn();
    GameScene* screen = run(GameScene::create(false));
    // A board with no tiles yet may already be unlocked, so waitForRest alone could return before
    // the first ones arrive.
    waitUntil([] { return board().getTileNodesCount() > 0; });
    waitForRest();
    return screen;
}

void PlayDriver::closeIntro() {
    waitFor<MissionIntro>();
    advance(MissionIntro::kRiseSeconds);
    tapText("OK");
    waitForRest();
}

void PlayDriver::playTutorial() {
    closeIntro();
    waitUntil([this] { return seesPicture("guide_down.png"); });
    submit("planet");
    waitForText("NEXT");
}

void PlayDriver::setBoard(const std::vector<Block>& blocks) {
    board().removeAll();
    // The board node finds a group by the id that this local model hands out, so each group is
    // added to the model before its tile is created.
    qx::Board model;
    // The level table names the rewards that new blocks may get.
    auto levels = std::exchange(Config::getConfig()->levels, {});
    for (const Block& block : blocks) {
        // Cells are numbered row by row: row 1, column 2 is cell kBoardCols + 2.
        const int first = block.row * kBoardCols + block.column;
        const auto type = block.word.empty() ? block.type : qx::Group::Type::Word;
        const int id = model.addTilesGroup(first, first + block.length, block.color, type)->getGroupId();
        board().createTilesWithGroupIds({id});
        board().tileNodeWithGroupId(id)->changeWord(block.word);
        board().resetMission();
    }
    Config::getConfig()->levels = std::move(levels);
}

void PlayDriver::typeWord(const std::string& word) {
    for (const char letter : word) tap(find<KeyboardNode>()->getLetterButton(letter));
}

void PlayDriver::clearField() {
    if (typedWord().empty()) return;
    const Vec2 key = findPicture("keyboard_delete_normal.png")->getWorldBounds().center();
    // The touch stays down over the frames that waitUntil runs, so one press clears a word of any
    // length. An empty field has returned already, without touching the key.
    director().touchBegan(key);
    waitUntil([this] { return typedWord().empty(); });
    director().touchEnded(key);
}

void PlayDriver::submit(const std::string& word) {
    // Letters left in the field would join the new word: "pla" followed by "clue" would send
    // "placlue".
    clearField();
    typeWord(word);
    tapText("ok");
}

void PlayDriver::scriptMatch(const std::string& word) {
    // The word "planet" gives {"match": [{"planet": 0.9}]}. It goes into the JSON as it stands, so
    // it must contain no quote or backslash.
    server.reply("POST /4", word.empty() ? R"({"match": []})" : R"({"match": [{")" + word + R"(": 0.9}]})");
}

void PlayDriver::playTurnMatching(const std::string& word) {
    // The reply is scripted first, so that it is in place when the submitted "clue" asks for it.
    scriptMatch(word);
    submit("clue");
    waitForRest();
}

void PlayDriver::tapProp(const std::string& picture) {
    if (!seesPicture(picture)) {
        tapPicture("game_menu_arrow.png");
        advance(0.25f);
    }
    tapPicture(picture);
}

void PlayDriver::waitForRest() {
    // A move can also leave the play screen. That counts as rest, and the board check is then
    // skipped, because playScreen would throw std::bad_cast on another scene.
    waitUntil([] { return !runningSceneAs<GameScene>() || !board().isLocked(); });
    if (runningSceneAs<GameScene>() && !boardFault().empty()) fail(boardFault());
}

GameScene& PlayDriver::playScreen() {
    return dynamic_cast<GameScene&>(scene());
}

BoardNode& PlayDriver::board() {
    return *playScreen().childrenOfType<BoardNode>().at(0);
}

TileNode* PlayDriver::tileWith(const std::string& word) {
    return board().tileNodeWithGroupId(board().findGroupIdByWord(word));
}

std::string PlayDriver::typedWord() const {
    return find<FieldNode>()->getWord();
}

// Gives the first fault found. The checks on single tiles come first, as the totals at the end
// mean little unless each tile has a live block.
std::string PlayDriver::boardFault() {
    std::vector<int> ids;
    std::ptrdiff_t cells = 0;
    for (const TileNode* tile : board().tiles()) {
        const qx::Group& block = tile->getGroup();
        const std::string name = "The tile of block " + std::to_string(tile->getGroupId());
        if (!block.isActive() || block.tiles.empty()) return name + " has no cells";
        if (tile->getContentSize() != board().getGroupSize(block) || tile->getScale() != 1)
            return name + " has the wrong size";
        const float offCentre = (tile->getPosition() - board().getGroupPosition(block)).length();
        // A tile that is still moving may be away from its centre, but its size and scale must be
        // right even then.
        if (offCentre > 0.01f && !tile->getMoving()) return name + " is off its centre";
        ids.push_back(tile->getGroupId());
        cells += std::ssize(block.tiles);
    }
    // Tiles come in the order of the board's children, so their ids are sorted before the
    // comparison with the model's list. A second tile for one block shows up here as a repeated
    // id.
    std::ranges::sort(ids);
    if (ids != board().getModel().getAllGroupIds()) return "Tiles and blocks do not pair up";
    const std::span grid(qx::Board::getTilesData(), qx::kCellCount);
    // Blocks that share a cell count it twice, while the grid holds it once: lengths 3 and 2 with
    // one cell in common add up to 5 against 4 held cells.
    return cells == std::ranges::count_if(grid, &qx::Tile::isHold) ? "" : "Blocks overlap";
}

}  // namespace support
