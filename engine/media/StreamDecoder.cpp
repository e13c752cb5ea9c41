#include "engine/media/StreamDecoder.h"

#include <algorithm>
#include <mutex>
#include <span>

namespace engine {

std::unique_ptr<StreamDecoder> StreamDecoder::open(const std::string& path, AVMediaType type) {
    // Our callers report a bad file in one line of their own.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto decoder = std::make_unique<StreamDecoder>();
    return decoder->openFile(path) && decoder->openCodec(type) ? std::move(decoder) : nullptr;
}

bool StreamDecoder::openFile(const std::string& path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mp3,mov", 0);
    AVFormatContext* file = nullptr;
    avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    file_.reset(file);
    return file != nullptr;
}

bool StreamDecoder::openCodec(AVMediaType type) {
    // These formats name their codecs in the header, which spares the costly probing of the streams.
    const std::span streams(file_->streams, file_->nb_streams);
    const auto found = std::ranges::find(streams, type, [](AVStream* stream) { return stream->codecpar->codec_type; });
    if (found == streams.end()) return false;
    stream_ = *found;

    const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
    if (!codec) return false;
    codec_.reset(avcodec_alloc_context3(codec));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream_->codecpar) < 0) return false;
    codec_->pkt_timebase = stream_->time_base;
    return avcodec_open2(codec_.get(), codec, nullptr) == 0;
}

const AVFrame* StreamDecoder::nextFrame() {
    while (!failed_) {
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == 0) return frame_.get();
        if (result == AVERROR_EOF) break;
        failed_ = result != AVERROR(EAGAIN) || feedCodec() < 0;
    }
    return nullptr;
}

int StreamDecoder::feedCodec() {
    int result = av_read_frame(file_.get(), packet_.get());
    if (result == AVERROR_EOF) return avcodec_send_packet(codec_.get(), nullptr);
    if (result == 0 && packet_->stream_index == stream_->index)
        result = avcodec_send_packet(codec_.get(), packet_.get());
    av_packet_unref(packet_.get());
    return result;
}

std::optional<double> StreamDecoder::duration() const {
    if (stream_->duration <= 0) return std::nullopt;
    return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
}

double StreamDecoder::timeOf(const AVFrame& frame) const {
    const auto ticks = [](std::int64_t stamp) { return stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp); };
    return (ticks(frame.best_effort_timestamp) - ticks(stream_->start_time)) * av_q2d(stream_->time_base);
}

}  // namespace engine
