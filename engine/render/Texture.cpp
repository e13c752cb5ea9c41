/*
 * Decodes a picture when its pixels are first needed and keeps scaled copies of it as SDL
 * textures. A request for a rendition looks through the kept ones first, and a miss resamples the
 * full picture, which may mean reading its file again. The full pixels and the renditions are
 * freed independently.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/app/Director.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxRenditions = 16;
constexpr int kLargePicturePixels = 256 * 256;

}  // namespace

void Texture::Release::operator()(SDL_Texture* texture) const {
    if (!renderer.expired()) SDL_DestroyTexture(texture);
}

Texture::Texture(Image image, std::string name)
    : size_(image.size()), opaque_(image.isOpaque()), image_(std::move(image)), name_(std::move(name)) {}

Texture::Texture(std::string path, PixelSize size, std::string name)
    : size_(size), name_(std::move(name)), path_(std::move(path)) {}

const Image& Texture::getImage() {
    imageUsed_ = true;
    if (image_) return *image_;
    image_ = Image::load(path_);
    if (!image_) {
        logError("Cannot load the picture " + name_);
        // A single clear pixel stands in and can be resampled to any size. Clearing the path keeps
        // it from being released, so the file is not tried or logged again.
        image_.emplace(PixelSize{1, 1});
        path_.clear();
    }
    opaque_ = image_->isOpaque();
    return *image_;
}

void Texture::releaseIdlePixels() {
    const bool worthReleasing = !path_.empty() && size_.width * size_.height >= kLargePicturePixels;
    // The exchange comes first so that the flag is reset on each call, whatever the second test
    // says. Pixels used since the last call thus survive this one and go at the next if left idle.
    // A picture without a path stays, as it could not be read again.
    if (!std::exchange(imageUsed_, false) && worthReleasing) image_.reset();
}

Size Texture::getNaturalSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {static_cast<float>(size_.width) / scale, static_cast<float>(size_.height) / scale};
}

SDL_Texture* Texture::rendition(const std::shared_ptr<SDL_Renderer>& renderer, PixelSize size, bool grey) {
    if (!renditions_.empty() && renditions_.front().texture.get_deleter().renderer.expired()) renditions_.clear();

    auto found =
        std::ranges::find_if(renditions_, [&](const Rendition& r) { return r.size == size && r.grey == grey; });
    if (found == renditions_.end()) {
        // The list runs from the latest used to the longest unused, so the last entry is the one
        // to give up.
        if (renditions_.size() == kMaxRenditions) renditions_.pop_back();
        found = renditions_.insert(renditions_.end(), makeRendition(renderer, size, grey));
    }
    // Moves the found entry to the front and keeps the order of the rest: A B C with C found
    // becomes C A B.
    std::rotate(renditions_.begin(), found, found + 1);
    return renditions_.front().texture.get();
}

Texture::Rendition Texture::makeRendition(const std::shared_ptr<SDL_Renderer>& renderer, PixelSize size, bool grey) {
    // Works on a copy, so neither the grey nor the new channel order reaches the full picture.
    Image pixels = getImage().resampled(size);
    if (grey) pixels.makeGrey();
    // The software renderer blends quickly only from its own channel order.
    SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch(),
                      SDL_PIXELFORMAT_ARGB8888, pixels.data(), pixels.pitch());
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {size, grey, {texture, Release{renderer}}};
}

}  // namespace engine
