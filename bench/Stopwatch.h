/*
 * Times one call on a clock that cannot jump backwards, and sets a sixtieth of a second as the
 * length of a frame.
 */
#pragma once

#include <chrono>

inline constexpr double kFrameSeconds = 1.0 / 60;

/// How long `work` takes.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
