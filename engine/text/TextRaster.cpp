/*
 * Renders a laid-out text into an image. The method rasterise picks an enlarged scale, has paint
 * draw the lines, underlines and outline at it, and reduces the result to the size asked for. Rows
 * count down from the top here, whereas the layout's y goes up.
 */
#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Text is painted at least this large and then reduced, which keeps the spacing of small text even.
constexpr float kMinPaintedEm = 48;
constexpr float kMaxSide = 4096;

int toPixels(float length) {
    return static_cast<int>(std::lround(length));
}

// At least one pixel each way, so that neither an image nor a thin underline vanishes.
PixelSize pixelsOf(Size size) {
    return {std::max(1, toPixels(size.width)), std::max(1, toPixels(size.height))};
}

void fill(Image& image, int left, int top, PixelSize size, Color color) {
    for (int y = std::max(top, 0); y < std::min(top + size.height, image.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + size.width, image.width()); ++x) image.at(x, y) = color;
    }
}

std::uint8_t densestNear(const Image& image, int centerX, int centerY, int radius) {
    std::uint8_t densest = 0;
    for (int y = std::max(centerY - radius, 0); y <= std::min(centerY + radius, image.height() - 1); ++y) {
        // Half the width of the disc in this row: at radius 5, three rows off centre, it is
        // sqrt(25 - 9) = 4.
        const int reach = toPixels(std::sqrt(static_cast<float>(radius * radius - (y - centerY) * (y - centerY))));
        for (int x = std::max(centerX - reach, 0); x <= std::min(centerX + reach, image.width() - 1); ++x) {
            densest = std::max(densest, image.at(x, y).a);
        }
    }
    return densest;
}

// Lays the letters over the outline colour and takes the opacity from the densest ink within the
// radius. The result is a second image because each pixel must read its neighbours' original ink.
Image outlined(const Image& letters, int radius, Color outline) {
    Image result(letters.size());
    for (int y = 0; y < letters.height(); ++y) {
        for (int x = 0; x < letters.width(); ++x) {
            const Color ink = letters.at(x, y);
            const auto over = [&](int top, int below) {
                return static_cast<std::uint8_t>((top * ink.a + below * (255 - ink.a)) / 255);
            };
            result.at(x, y) = {over(ink.r, outline.r), over(ink.g, outline.g), over(ink.b, outline.b),
                               densestNear(letters, x, y, radius)};
        }
    }
    return result;
}

}  // namespace

Image TextLayout::rasterise(float pixelsPerPoint, Color color) const {
    const Size ink = inkBounds().size;
    const float limit = kMaxSide / std::max(ink.width, ink.height);
    const float wanted = std::min(pixelsPerPoint, limit);
    // Size 12 at 1.5 pixels per point gives max(3, 4) = 4, so an em of 48. The em is made whole
    // because Font::paint takes an int, and the scale is derived back from it so that positions
    // match the glyphs.
    const float paintedEm = std::ceil(std::min(std::max(2 * wanted, kMinPaintedEm / style_.size), limit) * style_.size);
    return paint(paintedEm / style_.size, color).resampled(pixelsOf(ink * wanted));
}

Image TextLayout::paint(float pixelsPerPoint, Color color) const {
    const Rect ink = inkBounds();
    const float em = style_.size * pixelsPerPoint;
    Image image(pixelsOf(ink.size * pixelsPerPoint));
    // The margins above and below are equal, so the negated bottom is also the first line's
    // distance from the image's top.
    float baseline = -ink.bottom() + style_.font->baseline() * style_.size;
    for (const Line& line : lines_) {
        const int x = toPixels((leftOf(line) - ink.left()) * pixelsPerPoint);
        const int y = toPixels(baseline * pixelsPerPoint);
        style_.font->paint(image, line.text, toPixels(em), x, y, color);
        if (style_.underline)
            fill(image, x, y + toPixels(em / 7), pixelsOf({line.width * pixelsPerPoint, em / 14}), color);
        baseline += lineHeight() + style_.lineSpacing;
    }
    if (style_.outlineWidth <= 0) return image;
    // Done after the loop, so that underlines are outlined too.
    return outlined(image, toPixels(style_.outlineWidth * pixelsPerPoint), style_.outlineColor);
}

}  // namespace engine
