/*
 * Frame time drives playback: `update` adds it up and watches for failure and the end, and `draw`
 * decodes the picture due at that moment. The decoder's presence decides whether anything is
 * drawn, `playing_` whether time runs. After completion the decoder stays, and so does the last
 * picture.
 */
#include "engine/ui/VideoPlayer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Renderer.h"

namespace engine {

VideoPlayer::VideoPlayer() {
    setAnchorPoint(kCenter);
}

// Defined here, where VideoDecoder is a complete type, as the unique_ptr needs that to delete it.
VideoPlayer::~VideoPlayer() = default;

VideoPlayer* VideoPlayer::create() {
    return make<VideoPlayer>();
}

void VideoPlayer::play() {
    decoder_ = VideoDecoder::open(FileUtils::getInstance()->fullPath(fileName_));
    picture_.reset();
    elapsed_ = 0;
    // Set even when opening failed, so that the next `update` finds no decoder and reports the
    // error.
    setPlaying(true);
    if (decoder_) emit(Event::Playing);
}

void VideoPlayer::stop() {
    setPlaying(false);
    if (std::exchange(decoder_, nullptr)) emit(Event::Stopped);
}

void VideoPlayer::update(float seconds) {
    elapsed_ += seconds;
    if (!decoder_ || decoder_->failed()) {
        logError("Cannot play the video " + fileName_);
        decoder_.reset();
        setPlaying(false);
        emit(Event::Error);
    } else if (elapsed_ >= decoder_->duration()) {
        setPlaying(false);
        emit(Event::Completed);
    }
}

void VideoPlayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Size shown = toWorld.apply(Rect{{}, getContentSize()}).size;
    const auto toPixels = [&](float points) {
        return static_cast<int>(std::ceil(points * renderer.getPixelsPerPoint()));
    };
    const PixelSize size{toPixels(shown.width), toPixels(shown.height)};
    if (!decoder_ || size.width < 1 || size.height < 1) return;

    // `advanceTo` stands first so that it runs on each draw; a texture is made only for a new or
    // missing picture or a changed size on screen.
    if (decoder_->advanceTo(elapsed_) || !picture_ || picture_->getPixelSize() != size) {
        std::optional<Image> image = decoder_->picture(size);
        // While playing, the next `update` turns the missing decoder into an error.
        if (!image) return decoder_.reset();
        picture_ = std::make_shared<Texture>(std::move(*image));
    }
    renderer.add(Quad{.texture = picture_.get(), .toWorld = toWorld, .size = getContentSize(), .madeToMeasure = true});
}

void VideoPlayer::setPlaying(bool playing) {
    playing_ = playing;
    setUpdating(playing);
}

void VideoPlayer::emit(Event event) const {
    // The handler may replace itself.
    if (const EventHandler handler = handler_) handler(event);
}

}  // namespace engine
