#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/Line.h"

/// The content of "styles.json", and the generator of new lines that draws on it.
struct StylesConfig {
    /// Nothing when the text is malformed, a pattern does not fit a row, or a bracket lacks a chance.
    static std::optional<StylesConfig> parse(std::string_view text);

    /// One new line, which is empty when the level has no bracket or the draw picks no pattern. `firstFill` restarts
    /// the rhythm of a stone mission's stones. Throws the text "level out of bounds" for a level below 1.
    static qx::Line stylesWithLevel(int level, bool missionMode, bool firstFill);

    /// The patterns: each lists the lengths of a line's blocks.
    std::vector<std::vector<int>> combinations;
    /// For each bracket, the probability of each pattern.
    std::vector<std::vector<float>> chances;
    /// For each bracket, the level above which it applies; ascending.
    std::vector<int> levels;
};
