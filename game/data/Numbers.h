#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

/// The nearest int. Sums and products of the server's numbers go through it, because those may be any int.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatedSum(std::int64_t a, std::int64_t b) {
    return saturated(a + b);
}

/// Cuts toward zero, to the nearest value that `Integer` holds; 0 for a NaN.
template <class Integer>
Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// The int that the whole text spells in decimal.
inline std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// One draw of rand() from a collection that is not empty.
template <class Collection>
const auto& randomElement(const Collection& collection) {
    return *std::next(collection.begin(), std::rand() % std::ssize(collection));
}
