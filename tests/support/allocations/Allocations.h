#pragma once

#include <cstddef>

namespace support {

/// How often the calling thread has used `operator new`. Linking this replaces the operator in the whole program,
/// so it is for benchmarks, not for programs under a sanitizer.
std::size_t allocationCount();

}  // namespace support
