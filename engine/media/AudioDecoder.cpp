/*
 * Turns an audio stream into interleaved 16-bit samples at a fixed rate and channel count. Each
 * decodeMore takes one frame from the stream, passes it through the resampler and appends the
 * result; once the frames run out, further calls drain the resampler. False means either the end
 * or an error, which failed tells apart.
 */
#include "engine/media/AudioDecoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>

#include "engine/media/StreamDecoder.h"

namespace engine {

std::unique_ptr<AudioDecoder> AudioDecoder::open(const std::string& path) {
    auto stream = StreamDecoder::open(path, AVMEDIA_TYPE_AUDIO);
    return stream ? std::make_unique<AudioDecoder>(std::move(stream)) : nullptr;
}

AudioDecoder::AudioDecoder(std::unique_ptr<StreamDecoder> stream) : stream_(std::move(stream)) {
    // Counted per channel. Output beyond the announced duration is cut off.
    if (const auto seconds = duration()) samplesLeft_ = std::llround(*seconds * kSampleRate);
}

AudioDecoder::~AudioDecoder() {
    swr_free(&resampler_);
}

bool AudioDecoder::failed() const {
    return failed_ || stream_->failed();
}

std::optional<double> AudioDecoder::duration() const {
    return stream_->duration();
}

bool AudioDecoder::decodeMore(Samples& samples) {
    if (failed_ || samplesLeft_ <= 0) return false;
    const AVFrame* frame = stream_->nextFrame();
    // The resampler is null here if the stream ended before its first frame.
    if (!frame) return resampler_ && resample(nullptr, samples) > 0;

    // The resampler is set up from the first frame and expects that channel count from then on, so
    // a later frame with another count is a failure.
    const bool fits = resampler_ ? frame->ch_layout.nb_channels == sourceChannels_ : startResampler(*frame);
    failed_ = !fits || resample(frame, samples) < 0;
    return !failed_;
}

bool AudioDecoder::startResampler(const AVFrame& frame) {
    sourceChannels_ = frame.ch_layout.nb_channels;
    AVChannelLayout source{};
    AVChannelLayout target{};
    av_channel_layout_default(&source, sourceChannels_);
    av_channel_layout_default(&target, kChannels);
    return swr_alloc_set_opts2(&resampler_, &target, AV_SAMPLE_FMT_S16, kSampleRate, &source,
                               static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr) == 0 &&
           swr_init(resampler_) == 0;
}

/// Without a frame, drains what the resampler holds back.
int AudioDecoder::resample(const AVFrame* frame, Samples& samples) {
    const int given = frame ? frame->nb_samples : 0;
    // An upper bound per channel, including what the resampler still holds; a negative error code
    // becomes no room.
    const int room = std::max(swr_get_out_samples(resampler_, given), 0);
    const std::size_t start = samples.size();
    samples.resize(start + room * kChannels);

    // The target format is packed, so a single plane takes all channels.
    auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    const int made = swr_convert(resampler_, &output, room, input, given);

    // If 1000 samples were made and 300 are left, 300 are kept and the next decodeMore returns
    // false. An error code counts as 0, which restores the buffer's old length.
    const std::int64_t kept = std::clamp<std::int64_t>(made, 0, samplesLeft_);
    samplesLeft_ -= kept;
    samples.resize(start + kept * kChannels);
    // Returns the uncut count, so that the caller can still see a negative error code.
    return made;
}

}  // namespace engine
