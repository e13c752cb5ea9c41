#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

struct AVFrame;
struct SwsContext;

namespace engine {

class StreamDecoder;

/// Decodes the pictures of an .mp4 file, forwards only.
class VideoDecoder {
public:
    /// Null when the file holds no video with a length and a first frame.
    static std::unique_ptr<VideoDecoder> open(const std::string& path);

    explicit VideoDecoder(std::unique_ptr<StreamDecoder> stream);
    ~VideoDecoder();

    /// In seconds.
    double duration() const;
    bool failed() const;

    /// Moves on to the frame that is due `seconds` from the start. False when that is still the same frame.
    bool advanceTo(double seconds);
    /// The current frame, stretched to `size`. Nothing when it cannot be converted.
    std::optional<Image> picture(PixelSize size);

private:
    void takeUpcoming();

    std::unique_ptr<StreamDecoder> stream_;
    /// The stream's own; null after the last frame.
    const AVFrame* upcoming_;
    AVFrame* current_ = nullptr;
    SwsContext* scaler_ = nullptr;
};

}  // namespace engine
