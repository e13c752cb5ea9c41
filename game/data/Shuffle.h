#pragma once

#include <random>
#include <vector>

#include "engine/base/Clock.h"

/// Shuffles with a generator of its own, seeded from the wall clock, and so takes no draws from rand().
template <class T>
void shuffleByClock(std::vector<T>& items) {
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(engine::Clock::now().time_since_epoch());
    std::minstd_rand generator(static_cast<std::uint32_t>(now.count()));
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        std::swap(items[i], items[std::uniform_int_distribution(i, items.size() - 1)(generator)]);
    }
}
