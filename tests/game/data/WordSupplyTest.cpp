/*
 * Checks which list a random word comes from and when a word may come again, by filling the lists
 * in config and drawing with getRandomWord. The best level on the shared Player picks the list: 3
 * still draws from newbieWords, 4 from the lists by length. Draws are noted in config.usedWords,
 * so their order within a test matters.
 */
#include <set>

#include "DataFixture.h"
#include "data/File.h"

using testing::ElementsAre;

namespace {

class WordSupply : public DataFixture {
protected:
    std::set<std::string> wordsFor(int cells) {
        std::set<std::string> words;
        for (int i = 0; i < 60; ++i) words.insert(config.getRandomWord(cells));
        return words;
    }
};

TEST_F(WordSupply, ABeginnerGetsBeginnersWordsThatFit) {
    Player::getPlayer()->bestLevel = 3;
    config.shortWords = {"common"};
    config.newbieWords = {"cat", "garden", "butterfly", "extraordinary", "responsibility"};

    // garden (6 letters) fits 2 cells, butterfly (9) needs 3 and extraordinary (13) needs 4, while
    // responsibility (14) fits none. common would fit too, but it is no newbie word.
    EXPECT_THAT(wordsFor(2), ElementsAre("cat", "garden"));
    EXPECT_THAT(wordsFor(3), ElementsAre("butterfly", "cat", "garden"));
    EXPECT_THAT(wordsFor(4), ElementsAre("butterfly", "cat", "extraordinary", "garden"));
    EXPECT_THAT(wordsFor(1), ElementsAre(""));
    EXPECT_THAT(wordsFor(5), ElementsAre(""));
}

TEST_F(WordSupply, AWordRepeatsOnlyOnceItsListHasRunDry) {
    Player::getPlayer()->bestLevel = 4;
    config.shortWords = {"one", "two"};
    config.middleWords = {"middling"};
    config.longWords = {"interminable"};

    EXPECT_EQ(config.getRandomWord(3), "middling");
    EXPECT_EQ(config.getRandomWord(4), "interminable");
    EXPECT_NE(config.getRandomWord(2), config.getRandomWord(2));
    const std::string repeated = config.getRandomWord(2);
    // The third draw finds both short words used and starts anew, which also drops the words drawn
    // from the other lists.
    EXPECT_THAT(config.usedWords, ElementsAre(repeated));
}

TEST_F(WordSupply, AListWithNoFittingWordFallsBackToTheApps) {
    config.newbieWords = {"extraordinary"};
    EXPECT_THAT(wordsFor(2), ElementsAre("ant"));

    Player::getPlayer()->bestLevel = 4;
    EXPECT_THAT(wordsFor(3), ElementsAre("ant", "fallback"));
    // Words from the fallback are not noted as used.
    EXPECT_TRUE(config.usedWords.empty());
    EXPECT_EQ(File::getFile()->getRandomWordByMaxLength(2), "");
}

}  // namespace
