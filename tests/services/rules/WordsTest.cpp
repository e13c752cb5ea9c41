/*
 * Checks word matching and tips against the real word table. match() returns the raw reply to a
 * typed word, and cleared() reduces it to the board word that would go, so most tests are tables
 * of a typed word and its outcome. The last test leaves the endpoints and asks the table directly,
 * since it tries many tips on many words.
 */
#include <fstream>
#include <set>

#include "Endpoints.h"

namespace services {
namespace {

using Board = std::vector<std::string>;

class Words : public Endpoints {
protected:
    Json match(const std::string& word, const Board& board) { return post("/4", {{"word", word}, {"words", board}}); }

    /// What the game would clear; empty for a miss.
    std::string cleared(const std::string& word, const Board& board) {
        Json reply = match(word, board);
        // Pairs compare by score first, so with a threshold of 0.4, scores of 0.3, 0.5 and 0.6
        // leave the word with 0.6. Equal scores go to the alphabetically later word. A reply with
        // an error has no entries and gives "" like a miss.
        std::pair<float, std::string> best{threshold, ""};
        for (const Json& entry : reply["match"]["word2vec"]) {
            best = std::max(best, {entry.begin().value(), entry.begin().key()});
        }
        return best.second;
    }
};

TEST_F(Words, ACluePicksTheWordThatItSuggests) {
    const Board board = {"earth", "dog",   "piano", "winter",  "doctor", "bread",
                         "ocean", "train", "queen", "library", "tooth",  "volcano"};
    const std::pair<const char*, const char*> clues[] = {
        {"planet", "earth"},  {"bark", "dog"},     {"puppies", "dog"},   {"Music", "piano"},
        {"snow", "winter"},   {"nurse", "doctor"}, {"butter", "bread"},  {"WAVES", "ocean"},
        {"station", "train"}, {"king", "queen"},   {"books", "library"}, {"molar", "tooth"},
        {"lava", "volcano"},  {"mortgage", ""},    {"trousers", ""},     {"algebra", ""},
    };
    for (const auto& [clue, expected] : clues) EXPECT_EQ(cleared(clue, board), expected) << clue;
}

// The rule works in both directions: the typed word may be the longer form, as in "Cats" for
// "cat", or the shorter, as in "pant" for "pants".
TEST_F(Words, ABoardWordOrItsInflectionIsAPettyTrick) {
    const std::pair<const char*, const char*> tricks[] = {
        {"cat", "cat"},      {"Cats", "cat"},           {"mice", "mouse"},   {"leaves", "leaf"},
        {"leaves", "leave"}, {"dancing", "dance"},      {"colder", "cold"},  {"glasses", "glass"},
        {"pant", "pants"},   {"paintings", "painting"}, {"zebras", "zebra"},
    };
    for (const auto& [typed, word] : tricks) EXPECT_EQ(match(typed, {"river", word})["error"], 100) << typed;

    // These pairs look like inflections but are words of their own, so they must be scored.
    const std::pair<const char*, const char*> fair[] = {
        {"teach", "teacher"}, {"see", "seed"}, {"corner", "corn"}, {"win", "wing"}, {"flow", "flower"}};
    for (const auto& [typed, word] : fair) EXPECT_TRUE(match(typed, {word}).contains("match")) << typed;
}

TEST_F(Words, AnUnknownWordIsAnErrorOnlyWhenTyped) {
    for (const char* typed : {"xqzzy", "", "two words", "caf\xc3\xa9"}) EXPECT_EQ(match(typed, {"cat"})["error"], 101);
    // An unknown word on the board is passed over, and the others are still scored.
    EXPECT_EQ(cleared("kitten", {"xqzzy", "cat"}), "cat");
    EXPECT_EQ(cleared("kitten", {}), "");
    EXPECT_EQ(get("/prompt", {{"word", "xqzzy"}}), Json::array());
}

TEST_F(Words, TipsAreCleanBestFirstAndClearTheirWord) {
    for (const char* word : {"earth", "hammer", "refrigerator"}) {
        const Json tips = get("/prompt", {{"word", word}});
        EXPECT_GE(tips.size(), 5u);
        float previous = 1;
        for (const Json& tip : tips) {
            EXPECT_THAT(content.cleanWords, testing::Contains(tip["word"].get<std::string>()));
            // The board holds only this word, so its score is in the first entry. A tip that is a
            // form of the word would get an error without a score, and the conversion to float
            // would throw.
            const float score = match(tip["word"], {word})["match"]["word2vec"][0][word];
            EXPECT_GT(score, threshold);
            // exchange() stores this score for the next turn and returns the one before. The small
            // allowance absorbs rounding.
            EXPECT_LE(score, std::exchange(previous, score) + 1e-6);
        }
    }
}

TEST_F(Words, EveryWordThatCanReachTheBoardHasSeveralGoodClues) {
    std::ifstream fallback(FALLBACK_WORDS);
    std::set<std::string> words(std::istream_iterator<std::string>(fallback), {});
    // Has to come before the board words are added, which would hide a missing or empty file.
    ASSERT_FALSE(words.empty());
    words.insert(content.boardWords.begin(), content.boardWords.end());

    const WordTable table(SERVICES_DATA_DIR "/words.table");
    std::vector<WordTable::Word> tips;
    for (const std::string& tip : content.cleanWords) tips.push_back(table.find(tip).value());

    for (const std::string& word : words) {
        const WordTable::Clue clue(table, table.find(word).value());
        int clues = 0;
        // Stops at the third good clue, so a count of 3 below means three or more.
        for (auto tip = tips.begin(); tip != tips.end() && clues < 3; ++tip) {
            // Forms of the word are left out because a player who types one gets an error.
            clues += clue.score(*tip) > threshold && !clue.isFormOf(*tip);
        }
        EXPECT_EQ(clues, 3) << word;
    }
}

}  // namespace
}  // namespace services
