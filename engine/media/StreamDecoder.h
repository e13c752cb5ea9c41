#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Owns an FFmpeg object whose release function takes the pointer's address.
template <class T, void (*release)(T**)>
struct AvRelease {
    void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using AvPtr = std::unique_ptr<T, AvRelease<T, release>>;

/// The decoded frames of one stream of an .mp3, .m4a or .mp4 file. Private to the audio and video decoders.
class StreamDecoder {
public:
    /// Null when the file has no such stream that can be decoded.
    static std::unique_ptr<StreamDecoder> open(const std::string& path, AVMediaType type);

    /// Valid until the next call. Null at the end, and from the first damaged packet on.
    const AVFrame* nextFrame();
    bool failed() const { return failed_; }

    /// In seconds, when the file states it.
    std::optional<double> duration() const;
    /// Seconds from the start of the stream.
    double timeOf(const AVFrame& frame) const;

private:
    bool openFile(const std::string& path);
    bool openCodec(AVMediaType type);
    int feedCodec();

    AvPtr<AVFormatContext, avformat_close_input> file_;
    AvPtr<AVCodecContext, avcodec_free_context> codec_;
    AvPtr<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    AvPtr<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    const AVStream* stream_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
