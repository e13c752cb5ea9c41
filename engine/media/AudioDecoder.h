#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace engine {

class StreamDecoder;

/// Interleaved stereo at `AudioDecoder::kSampleRate`.
using Samples = std::vector<std::int16_t>;

/// Decodes a sound piece by piece, without the silence that its encoder added at either end.
class AudioDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when the file holds no sound.
    static std::unique_ptr<AudioDecoder> open(const std::string& path);

    explicit AudioDecoder(std::unique_ptr<StreamDecoder> stream);
    ~AudioDecoder();

    /// Appends the next few milliseconds. False when nothing is left.
    bool decodeMore(Samples& samples);
    bool failed() const;

    /// In seconds, when the file states it.
    std::optional<double> duration() const;

private:
    bool startResampler(const AVFrame& frame);
    int resample(const AVFrame* frame, Samples& samples);

    std::unique_ptr<StreamDecoder> stream_;
    SwrContext* resampler_ = nullptr;
    int sourceChannels_ = 0;
    bool failed_ = false;
    /// Per channel, up to the stated duration; what follows only fills the encoder's last block.
    std::int64_t samplesLeft_ = INT64_MAX;
};

}  // namespace engine
