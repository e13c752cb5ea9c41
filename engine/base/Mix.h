#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"

namespace engine {

/// The value `share` of the way from one to the other. A share outside 0 to 1 goes beyond them.
template <class Value>
constexpr Value mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

inline Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(mix(a, b, share), 0.f, 255.f)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
