#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels in memory, the top row first.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Color fill = kClear);

    /// Nothing when the file is missing, is no picture or is unreasonably large.
    static std::optional<Image> load(const std::string& path);
    /// The size of a PNG file that begins and ends as it should, without decoding it; nothing for any other file.
    static std::optional<PixelSize> sizeOfPng(const std::string& path);
    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    /// Bytes from one row to the next.
    int pitch() const { return width() * static_cast<int>(sizeof(Color)); }
    Color* data() { return pixels_.data(); }
    const Color* data() const { return pixels_.data(); }
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width() + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width() + x]; }

    bool isOpaque() const;
    /// Nothing when the area is empty or reaches outside the image.
    std::optional<Image> cropped(int left, int top, PixelSize size) const;
    /// Every source pixel counts, so thin lines survive a strong reduction.
    Image resampled(PixelSize size) const;
    void makeGrey();

private:
    PixelSize size_;
    std::vector<Color> pixels_;
};

}  // namespace engine
