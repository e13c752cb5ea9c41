#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/media/AudioDecoder.h"

namespace engine {

/// A sound repeated without a gap, decoded as it is heard so that a long one takes no memory.
class LoopStream {
public:
    LoopStream(std::string path, float volume);

    /// False for a file that gives no sound. Such a stream is silent.
    bool isPlayable() const { return decoder_ != nullptr; }

    void fill(std::span<std::int16_t> output);

private:
    void rewind();

    std::string path_;
    float volume_;
    std::unique_ptr<AudioDecoder> decoder_;
    Samples decoded_;
};

}  // namespace engine
