/*
 * Moves pictures between files and RGBA pixels in memory, with small edits on those pixels.
 * Loading and saving both wrap an image's own buffer in an SDL surface, so SDL reads or writes it
 * in place. The size of a PNG can be had from its first bytes, which lets a caller put off the
 * decoding.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "engine/render/Sdl.h"

namespace engine {
namespace {

constexpr int kMaxSide = 8192;

bool isReasonable(PixelSize size) {
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= kMaxSide;
}

bool continuesWith(std::istream& file, std::string_view expected) {
    std::string found(expected.size(), '\0');
    return file.read(found.data(), std::ssize(found)) && found == expected;
}

// A value above the int range turns negative and a read that gets no bytes gives 0; `isReasonable`
// refuses both.
int readBigEndian(std::istream& file) {
    std::uint32_t value = 0;
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return static_cast<int>(SDL_SwapBE32(value));
}

/// A surface over the image's own pixels.
SdlPtr<SDL_Surface> surfaceOver(const Image& image) {
    // The surface borrows the pixels, so the image must outlive it. The const cast lets saving,
    // which just reads them, share this function.
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.data()), image.width(), image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Image::Image(PixelSize size, Color fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, fill) {}

std::optional<Image> Image::load(const std::string& path) {
    const SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
    if (!loaded || !isReasonable({loaded->w, loaded->h})) return {};
    Image image({loaded->w, loaded->h});
    // With blending on, the blit would mix the picture into the clear pixels instead of copying
    // its alpha.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) return {};
    return image;
}

std::optional<PixelSize> Image::sizeOfPng(const std::string& path) {
    using namespace std::string_view_literals;
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xae\x42\x60\x82"sv;
    std::ifstream file(path, std::ios::binary);
    if (!continuesWith(file, kStart)) return {};
    // Braces evaluate from left to right, so the width is read before the height, as the file
    // stores them.
    const PixelSize size{readBigEndian(file), readBigEndian(file)};
    if (!isReasonable(size) || !continuesWith(file.seekg(-std::ssize(kEnd), std::ios::end), kEnd)) return {};
    return size;
}

bool Image::savePng(const std::string& path) const {
    return IMG_SavePNG(surfaceOver(*this).get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Color pixel) { return pixel.a == 255; });
}

std::optional<Image> Image::cropped(int left, int top, PixelSize size) const {
    if (left < 0 || top < 0 || size.width < 1 || size.height < 1) return {};
    // Subtracting from the image's side, rather than adding to `left` or `top`, cannot overflow.
    if (size.width > width() - left || size.height > height() - top) return {};
    Image part(size);
    for (int y = 0; y < size.height; ++y) std::copy_n(&at(left, top + y), size.width, &part.at(0, y));
    return part;
}

void Image::makeGrey() {
    for (Color& pixel : pixels_) {
        // The weights add up to 256, so white stays 255, while pure green becomes 183 * 255 / 256
        // = 182.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((54 * pixel.r + 183 * pixel.g + 19 * pixel.b) / 256);
    }
}

}  // namespace engine
