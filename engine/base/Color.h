#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and a straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    /// Tints one colour with the other.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto product = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {product(x.r, y.r), product(x.g, y.g), product(x.b, y.b), product(x.a, y.a)};
    }

    constexpr Color faded(std::uint8_t opacity) const { return *this * Color{255, 255, 255, opacity}; }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

/// Reads "#rrggbb"; nothing for any other text.
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine
