/*
 * Plays levels by what the screen shows. Each pass of the main loop either deals with a button, a
 * guide or an animation, or plays one turn on a free board, and then lets half a second of game
 * time go by. A turn rates each word on the board by what matching it would clear, fetches the
 * server's prompts for the best one and submits a prompt that no tile bears. One Effort collects
 * the counts for a level, while the kinds of goal add up over the player's whole life.
 */
#include "Winner.h"

#include <algorithm>

#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/MissionNode.h"
#include "data/Player.h"
#include "data/Store.h"
#include "server/Server.h"

namespace {

using support::PlayDriver;

/// What taking this block away is worth, in cells: room on the board, and much more for a step towards a goal.
int worthOf(const TileNode& tile, bool byLightning, const Mission& goals) {
    constexpr int kGoalStep = 6;
    const auto wanted = [](const auto& counts, const auto& key) { return counts.contains(key) && counts.at(key) > 0; };
    const qx::Group& block = tile.getGroup();
    int steps = wanted(goals.getColors(), block.getColor()) + (byLightning && goals.getLightnings() > 0);
    for (const char letter : tile.getWord()) steps += wanted(goals.getLetters(), std::string{letter});
    if (block.getType() == qx::Group::Type::Stone && goals.getStones() > 0) steps += 4;
    if (!tile.getWord().empty() && tile.getWord() == goals.getSentence().keyword) steps += 100;
    // A block of two cells with a wanted colour and one wanted letter is worth 2 + 6 * 2 = 14. A
    // stone goal adds 24 and the whole keyword 600, so the keyword outweighs ordinary gains.
    return static_cast<int>(block.tiles.size()) + kGoalStep * steps;
}

int worthOfMatching(const std::string& word) {
    const BoardNode& board = PlayDriver::board();
    const qx::Clear clear = board.getModel().clearUnionGroupTest(board.findGroupIdByWord(word));
    qx::GroupIdSet struck;
    for (const auto& [striker, hits] : clear.lightnings) struck.insert(hits.begin(), hits.end());
    int worth = 0;
    for (const TileNode* tile : board.tiles()) {
        const bool isStruck = struck.contains(tile->getGroupId());
        // A block that is both struck and cleared counts once, as struck, so that it can also earn
        // the lightning step.
        if (!isStruck && !clear.groups.contains(tile->getGroupId())) continue;
        worth += worthOf(*tile, isStruck, PlayDriver::playScreen().getMissionNode()->getMission());
    }
    return worth;
}

}  // namespace

Winner::Effort Winner::winLevel() {
    constexpr int kMostMoves = 3000;
    const int level = Player::getPlayer()->level;
    Effort effort;
    for (int move = 0; Player::getPlayer()->level == level; ++move) {
        // Passes that only tap or wait count too, so the limit is reached after at least 1500
        // seconds of game time.
        if (move == kMostMoves) fail("Level " + std::to_string(level) + " was not won");
        if (!dealWithTheScreen(effort)) playTurn(effort);
        advance(0.5f);
    }
    return effort;
}

bool Winner::dealWithTheScreen(Effort& effort) {
    effort.losses += sees("GO ON") || sees("TRY AGAIN");
    // One tap a pass, in this order: where both are shown, GO ON is taken before TRY AGAIN.
    for (const char* button : {"GO ON", "TRY AGAIN", "NEXT", "COLLECT", "GET", "OK"}) {
        if (!sees(button)) continue;
        tapText(button);
        return true;
    }
    if (seesPicture("icon_start.png")) {
        tapPicture("icon_start.png");
        return true;
    }
    if (Store::getStore()->isNoob()) {
        if (seesPicture("guide_down.png")) {
            submit("planet");
            ++effort.turns;
        }
        // True even when nothing was submitted, which keeps playTurn away for as long as isNoob
        // holds.
        return true;
    }
    const bool celebrating = playScreen().getMissionNode()->getMission().isDone();
    // Nothing is tapped here; true just makes the caller let time pass and look again.
    return celebrating || playScreen().getContainerNode()->isShowing() || board().isLocked();
}

void Winner::playTurn(Effort& effort) {
    const auto& kinds = playScreen().getMissionNode()->getMission().getModes();
    goalKinds_.insert(kinds.begin(), kinds.end());

    const std::vector<std::string> words = board().getAllWords();
    // The maximum of an empty range is undefined, so a board without words gets a fixed word
    // instead.
    submit(words.empty() ? "nothing" : tipFor(std::ranges::max(words, {}, worthOfMatching)));
    waitForRest();
    ++effort.turns;
    effort.misses += sees("He can't understand, try another word");
}

std::string Winner::tipFor(const std::string& word) {
    std::vector<std::string> tips;
    await([&](auto done) {
        Server::getServer()->fetchPrompts(word, [&tips, done](bool ok, const std::vector<std::string>& prompts) {
            tips = prompts;
            done(ok);
        });
    });
    // A tip that is itself on a tile is passed over.
    const auto usable = std::ranges::find_if(tips, [](const std::string& tip) { return !tileWith(tip); });
    if (usable == tips.end()) fail("There is no tip for " + word);
    return *usable;
}
