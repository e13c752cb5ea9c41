#pragma once

#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine {

/// The standard alphabet, padded, without line breaks.
std::string base64Encode(ByteView bytes);

/// Skips white space and accepts missing padding. Text that is not Base64 gives no bytes.
Bytes base64Decode(std::string_view text);

}  // namespace engine
