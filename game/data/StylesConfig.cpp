/*
 * Reads the line patterns, their chances and the brackets' levels from JSON, and returns them only
 * when every pattern fits a row and the lists agree in size.
 */
#include "data/StylesConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "data/Json.h"

namespace {

bool fitsRow(const std::vector<int>& lengths) {
    // The 64-bit start value keeps the sum of large lengths from overflowing and passing as a
    // small one.
    return std::ranges::all_of(lengths, [](int length) { return length >= 1; }) &&
           std::accumulate(lengths.begin(), lengths.end(), std::int64_t{0}) <= kBoardCols;
}

bool isUsable(const StylesConfig& styles) {
    // Surplus chances are accepted: with three patterns, a bracket of four passes and one of two
    // fails.
    const auto coversPatterns = [&](const auto& bracket) { return bracket.size() >= styles.combinations.size(); };
    return std::ranges::all_of(styles.combinations, fitsRow) && styles.chances.size() >= styles.levels.size() &&
           std::ranges::all_of(styles.chances, coversPatterns);
}

}  // namespace

std::optional<StylesConfig> StylesConfig::parse(std::string_view text) {
    const auto document = parseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    const JsonReader root(*document);
    StylesConfig styles;
    // An absent list stays empty; only one that is present but unreadable fails the parse.
    const auto read = [&](const char* key, auto& list) { return !root[key].isPresent() || root.read(key, list); };
    const bool wellFormed =
        read("combinations", styles.combinations) && read("chances", styles.chances) && read("levels", styles.levels);
    return wellFormed && isUsable(styles) ? std::optional(styles) : std::nullopt;
}
