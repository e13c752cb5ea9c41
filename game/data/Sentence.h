#pragma once

#include <string>

#include "data/Json.h"

/// A proverb with one word for the player to find.
struct Sentence {
    /// Throws std::invalid_argument for a member that is not a string.
    static void from_json(JsonReader value, Sentence& sentence);

    /// The proverb with the keyword's first occurrence blanked.
    std::string getShowSentence() const;

    std::string proverb;
    std::string keyword;
};
