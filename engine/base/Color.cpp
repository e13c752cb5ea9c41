/*
 * Turns a hex colour into its bytes: "#ff8000" gives 255, 128 and 0, with alpha left at 255.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> parseColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12g456" is refused.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

}  // namespace engine
