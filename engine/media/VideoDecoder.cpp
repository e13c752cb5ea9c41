#include "engine/media/VideoDecoder.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/media/StreamDecoder.h"

namespace engine {

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path) {
    auto stream = StreamDecoder::open(path, AVMEDIA_TYPE_VIDEO);
    if (!stream || !stream->duration()) return nullptr;
    auto decoder = std::make_unique<VideoDecoder>(std::move(stream));
    return decoder->current_ ? std::move(decoder) : nullptr;
}

VideoDecoder::VideoDecoder(std::unique_ptr<StreamDecoder> stream)
    : stream_(std::move(stream)), upcoming_(stream_->nextFrame()) {
    if (upcoming_) takeUpcoming();
}

VideoDecoder::~VideoDecoder() {
    sws_freeContext(scaler_);
    av_frame_free(&current_);
}

double VideoDecoder::duration() const {
    return stream_->duration().value_or(0);
}

bool VideoDecoder::failed() const {
    return stream_->failed();
}

bool VideoDecoder::advanceTo(double seconds) {
    bool moved = false;
    while (upcoming_ && stream_->timeOf(*upcoming_) <= seconds) {
        takeUpcoming();
        moved = true;
    }
    return moved;
}

void VideoDecoder::takeUpcoming() {
    av_frame_free(&current_);
    current_ = av_frame_clone(upcoming_);
    upcoming_ = stream_->nextFrame();
}

std::optional<Image> VideoDecoder::picture(PixelSize size) {
    if (!current_) return std::nullopt;
    scaler_ =
        sws_getCachedContext(scaler_, current_->width, current_->height, static_cast<AVPixelFormat>(current_->format),
                             size.width, size.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);

    // The scaler writes past the end of a row, so it gets padded rows of its own making.
    const AvPtr<AVFrame, av_frame_free> scaled(av_frame_alloc());
    if (!scaler_ || sws_scale_frame(scaler_, scaled.get(), current_) < 0) return std::nullopt;

    Image image(size);
    av_image_copy_plane(reinterpret_cast<std::uint8_t*>(image.data()), image.pitch(), scaled->data[0],
                        scaled->linesize[0], image.pitch(), image.height());
    return image;
}

}  // namespace engine
