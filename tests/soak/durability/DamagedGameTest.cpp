/*
 * Saves a game with a random board, damages one of its stored fields, and checks that the game
 * started from that save can still be played. The save and the damage both go through the game's
 * own Settings, and the Store in memory is replaced in between, so that the damaged field has to
 * be read again. Up to three turns follow, unless the game has ended or something covers it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Chance.h"
#include "data/Store.h"
#include "driver/PlayDriver.h"
#include "engine/io/Settings.h"

namespace {

class DamagedGame : public testing::Test, protected support::PlayDriver {
protected:
    /// Any blocks that fit, also where no game would have left them: in the air, or up to the top.
    static std::vector<support::Block> scatteredBlocks(Chance& chance) {
        using enum qx::Group::Type;
        constexpr qx::Group::Type kTypes[] = {Plain, Word, Word, Lightning, Stone};
        std::vector<support::Block> blocks;
        for (int row = chance.below(kBoardRows); row >= 0; --row) {
            // The length is drawn in the body, and a skipped stretch still moves the column on by
            // it, which leaves a gap. In a row of 8 columns, lengths 3, 1 and 4 would fill it
            // exactly.
            for (int column = 0, length = 0; column < kBoardCols; column += length) {
                length = 1 + chance.below(kBoardCols - column);
                if (chance.oneIn(4)) continue;
                const qx::Group::Type type = chance.among(kTypes);
                // The block's index makes each word unique, such as "w0" and "w3", so that a match
                // can name a single block.
                const std::string word = type == Word ? "w" + std::to_string(blocks.size()) : "";
                blocks.push_back({row, column, length, chance.below(pBoardColorCount), word, type});
            }
        }
        return blocks;
    }

    void saveAGame(Chance& chance) {
        run(GameScene::create(false));
        advance(kStartSeconds);
        setBoard(scatteredBlocks(chance));
        for (TileNode* tile : board().tiles()) {
            if (chance.oneIn(8)) tile->showTileReawrd(Level::Reward::Coins);
        }
        board().storeGame();
    }

    static void damageOneField(Chance& chance) {
        engine::Settings& settings = *engine::Settings::getInstance();
        // If oneIn(n) holds once in n, a number is hit in 1/4 of the rounds, the binary data in
        // 3/4 * 1/3 = 1/4, and one of the text maps in the remaining half.
        if (chance.oneIn(4)) {
            constexpr int kNumbers[] = {INT_MIN, -1, 0, 1'000'000, INT_MAX};
            settings.setInteger(chance.oneIn(2) ? "User.score" : "User.steps", chance.among(kNumbers));
        } else if (chance.oneIn(3)) {
            const char* key = chance.oneIn(2) ? "User.tilesData" : "User.groupsData";
            const engine::Bytes sound = settings.getData(key);
            const std::string damaged = chance.damageBytes({sound.begin(), sound.end()});
            settings.setData(key, {damaged.begin(), damaged.end()});
        } else {
            constexpr const char* kMaps[] = {"User.groupIdWordsMap", "User.groupIdIndexsMap", "User.groupIdRewardMap"};
            const char* key = chance.among(kMaps);
            settings.setString(key, chance.damageText(settings.getString(key)));
        }
    }

    // The scene is checked first, so playScreen() is asked only while a GameScene runs.
    bool isInterrupted() const { return !runningSceneAs<GameScene>() || playScreen().getContainerNode()->isShowing(); }

    static constexpr float kStartSeconds = 0.15f;
};

TEST_F(DamagedGame, IsRefusedOrCanBePlayedOn) {
    signIn();
    forEachRound(20, [this](Chance& chance) {
        std::srand(chance.seed());
        saveAGame(chance);
        damageOneField(chance);
        *Store::getStore() = Store();

        run(GameScene::create(true));
        advance(kStartSeconds);
        waitForRest();
        draw();
        for (int turn = 0; turn < 3 && !isInterrupted(); ++turn) {
            const std::vector<std::string> words = board().getAllWords();
            // Leaves the round before among() would have to choose from an empty list.
            ASSERT_FALSE(words.empty()) << "There is nothing to match";
            playTurnMatching(chance.among(words));
        }
    });
}

}  // namespace
