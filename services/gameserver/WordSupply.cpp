/*
 * Filters the board's words by length, limits the short ones and adds several copies of every
 * keyword.
 */
#include "gameserver/WordSupply.h"

#include <algorithm>
#include <random>

namespace services {
namespace {

constexpr size_t kLettersInTwoCells = 6;
constexpr size_t kLettersInFourCells = 13;

}  // namespace

std::vector<std::string> beginnerWords(std::vector<std::string> boardWords, const std::vector<std::string>& keywords,
                                       const Tuning::BeginnerWords& tuning, int launch) {
    // The launch number is the seed, so it alone decides which short words come first and survive
    // the limit.
    std::ranges::shuffle(boardWords, std::mt19937(launch));
    std::vector<std::string> words;
    size_t shortWords = 0;
    for (std::string& word : boardWords) {
        if (word.size() > kLettersInFourCells) continue;
        // Only short words reach the counter. With a limit of 2, the third makes it 3 and is
        // skipped.
        if (word.size() <= kLettersInTwoCells && ++shortWords > tuning.shortWords) continue;
        words.push_back(std::move(word));
    }
    for (const std::string& keyword : keywords) words.insert(words.end(), tuning.keywordCopies, keyword);
    return words;
}

}  // namespace services
