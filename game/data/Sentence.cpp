/*
 * Fills a proverb and its keyword from JSON, where an absent member leaves its field as it was,
 * and blanks the keyword for display.
 */
#include "data/Sentence.h"

#include <stdexcept>

void Sentence::from_json(JsonReader value, Sentence& sentence) {
    const auto read = [&](const std::string& key, std::string& field) {
        if (value[key].isPresent() && !value.read(key, field)) throw std::invalid_argument(key + " is not a text");
    };
    read("proverb", sentence.proverb);
    read("keyword", sentence.keyword);
}

std::string Sentence::getShowSentence() const {
    std::string shown = proverb;
    if (const auto at = shown.find(keyword); at != std::string::npos) {
        // One underscore replaces each byte, so a keyword of three bytes becomes "___".
        shown.replace(at, keyword.size(), keyword.size(), '_');
    }
    return shown;
}
