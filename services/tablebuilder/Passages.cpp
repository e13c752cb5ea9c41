#include "Passages.h"

#include <cctype>

#include "Files.h"

namespace services {
namespace {

/// Dictionaries bracket their notes on grammar and usage: "(n)", "{pl}", "[coll.]".
bool isLabel(std::string_view word) {
    return std::string_view("([{<").find(word.front()) != std::string_view::npos &&
           std::string_view(")]}>").find(word.back()) != std::string_view::npos;
}

std::string plainWords(std::string_view text) {
    std::string words;
    for (std::string_view word : split(text, " /;")) {
        if (isLabel(word)) continue;
        for (unsigned char letter : word) words.push_back(static_cast<char>(std::tolower(letter)));
        words.push_back(' ');
    }
    return words;
}

/// Each line is an entry, whose English side follows the first `separator`.
Passages loadGlosses(const std::filesystem::path& file, std::string_view separator) {
    const std::string text = readFile(file);
    Passages glosses;
    for (std::string_view line : split(text, "\n")) {
        const size_t english = line.find(separator);
        if (english != std::string_view::npos) glosses.push_back(plainWords(line.substr(english)));
    }
    return glosses;
}

}  // namespace

Passages loadJapaneseGlosses(const std::filesystem::path& file) {
    return loadGlosses(file, "/");
}

Passages loadGermanGlosses(const std::filesystem::path& file) {
    return loadGlosses(file, "::");
}

Passages loadSayings(const std::filesystem::path& directory) {
    Passages sayings;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // Each text comes with an index and a link, which have extensions.
        if (!entry.is_regular_file() || entry.path().has_extension()) continue;
        const std::string text = readFile(entry.path());
        for (std::string_view saying : split(text, "%")) sayings.push_back(plainWords(saying));
    }
    return sayings;
}

}  // namespace services
