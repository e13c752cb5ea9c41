/*
 * Keeps a buffer of decoded samples that fill tops up, scales and drains, starting the file over
 * when it ends. What is left over waits for the next call.
 */
#include "engine/audio/LoopStream.h"

#include <algorithm>

namespace engine {

LoopStream::LoopStream(std::string path, float volume) : path_(std::move(path)), volume_(volume) {
    rewind();
}

void LoopStream::fill(std::span<std::int16_t> output) {
    while (decoder_ && decoded_.size() < output.size()) {
        if (!decoder_->decodeMore(decoded_)) rewind();
    }
    // Without a decoder the gap is filled with zeros, which is silence.
    if (decoded_.size() < output.size()) decoded_.resize(output.size());

    const auto end = decoded_.begin() + std::ssize(output);
    std::transform(decoded_.begin(), end, output.begin(),
                   [this](std::int16_t sample) { return static_cast<std::int16_t>(sample * volume_); });
    decoded_.erase(decoded_.begin(), end);
}

/// Opens the file anew, which unlike a seek is exact to the sample.
void LoopStream::rewind() {
    decoder_ = AudioDecoder::open(path_);
    // The buffer may still hold the end of the last pass, so only growth shows that the file gives
    // sound. One that gives none loses its decoder, which keeps fill from looping forever.
    const std::size_t before = decoded_.size();
    while (decoder_ && decoded_.size() == before) {
        if (!decoder_->decodeMore(decoded_)) decoder_.reset();
    }
}

}  // namespace engine
