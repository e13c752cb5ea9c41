#pragma once

#include <functional>

namespace support {

/// The number in an environment variable, or the fallback.
int setting(const char* variable, int fallback);

inline int firstSeed() {
    return setting("QUORLIX_SEED", 1);
}

/// Runs one life of the game, whose records and VM cannot be made twice in a process. Call it before there are threads.
bool passesInAProcessOfItsOwn(const std::function<void()>& life);

}  // namespace support
