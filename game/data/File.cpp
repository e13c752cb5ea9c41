/*
 * Loads the word list and the block styles when a File is built, and serves random words from
 * memory afterwards. loadResource() turns both a missing file and a parse that yields nothing into
 * an exception, so a finished File has both.
 */
#include "data/File.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "data/Numbers.h"
#include "engine/base/Immortal.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr int kLettersPerCell = 3;
constexpr int kWidestCounted = 5;

std::optional<std::vector<std::string>> parseWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream lines(text);
    for (std::string word; std::getline(lines, word);) words.push_back(word);
    // True for an empty file as well, so words_ always has an element for randomElement() to draw
    // from.
    if (std::ranges::all_of(words, &std::string::empty)) return std::nullopt;
    return words;
}

auto loadResource(const std::string& name, auto parse) {
    const auto text = engine::FileUtils::getInstance()->read(name);
    if (!text) throw std::runtime_error("the resource " + name + " is missing");
    auto content = parse(*text);
    if (!content) throw std::runtime_error("the resource " + name + " is malformed");
    return std::move(*content);
}

}  // namespace

File* File::getFile() {
    static engine::Immortal<File> file;
    return file.get();
}

File::File()
    : words_(loadResource("words.list", parseWords)), stylesConfig_(loadResource("styles.json", StylesConfig::parse)) {}

std::string File::getRandomWord(int type) const {
    if (type <= kAnyWidth) return randomElement(words_);
    // Type 2 allows 6 letters; type 5 and anything above it allow 15.
    return getRandomWordByMaxLength(std::min(type, kWidestCounted) * kLettersPerCell);
}

std::string File::getRandomWordByMaxLength(int maxLength) const {
    const auto fits = [&](const std::string& word) { return std::ssize(word) <= maxLength; };
    if (std::ranges::none_of(words_, fits)) return "";
    // Redraws from the whole list until a word fits; the check above is what lets the loop end.
    for (;;) {
        if (const std::string& word = randomElement(words_); fits(word)) return word;
    }
}
