#include <algorithm>

#include "data/Config.h"
#include "data/File.h"
#include "data/Numbers.h"
#include "data/Player.h"

namespace {

constexpr int kFirstLevelPastBeginner = 4;
constexpr int kNarrowestWordBlock = 2;
constexpr int kWidestWordBlock = 4;

// The redraws after which the used words are forgotten.
constexpr int kPatience = 100;
constexpr int kBeginnerPatience = 200;

bool carriesWords(int cells) {
    return cells >= kNarrowestWordBlock && cells <= kWidestWordBlock;
}

std::size_t beginnerMaxLength(int cells) {
    constexpr std::size_t kLengths[] = {6, 9, 13};
    return carriesWords(cells) ? kLengths[cells - kNarrowestWordBlock] : 0;
}

}  // namespace

std::string Config::getRandomWord(int type) {
    if (!carriesWords(type)) return "";
    if (Player::getPlayer()->bestLevel < kFirstLevelPastBeginner) return getAvailibleWord(newbieWords, type);

    const std::vector<std::string>* lists[] = {&shortWords, &middleWords, &longWords};
    const auto& words = *lists[type - kNarrowestWordBlock];
    return words.empty() ? File::getFile()->getRandomWord(type) : getAvailibleWord(words);
}

std::string Config::getAvailibleWord(const std::vector<std::string>& words) {
    if (words.empty()) return File::getFile()->getRandomWord(File::kAnyWidth);
    return drawUnusedWord(words, std::string::npos, kPatience);
}

std::string Config::getAvailibleWord(const std::vector<std::string>& words, int type) {
    const std::size_t maxLength = beginnerMaxLength(type);
    if (std::ranges::all_of(words, [&](const std::string& word) { return word.size() > maxLength; })) {
        return File::getFile()->getRandomWord(type);
    }
    return drawUnusedWord(words, maxLength, kBeginnerPatience);
}

std::string Config::drawUnusedWord(const std::vector<std::string>& words, std::size_t maxLength, int patience) {
    for (int redraws = 0;; ++redraws) {
        const std::string& word = randomElement(words);
        if (redraws > patience) resetUsedWords();
        if (word.size() <= maxLength && usedWords.insert(word).second) return word;
    }
}
