#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A picture that can be drawn.
///
/// Pictures have far more pixels than a desktop window shows them with, and a renderer's own scaling is coarse
/// and, without a GPU, slow. So a texture keeps a few renditions of itself at the sizes in use.
class Texture {
public:
    explicit Texture(Image image, std::string name = {});
    /// A file that is decoded only when it is drawn, and whose pixels need not stay in memory.
    Texture(std::string path, PixelSize size, std::string name);

    /// The file that it was loaded from, as it was asked for; empty for a picture made in memory.
    const std::string& getName() const { return name_; }
    PixelSize getPixelSize() const { return size_; }
    /// Blank, and logged, when the file turns out to be damaged. Valid until `releaseIdlePixels`.
    const Image& getImage();
    /// Frees a large file's own pixels, unless they have been used since the last call. The renditions stay.
    void releaseIdlePixels();
    /// In points: the pixels over the director's content scale.
    Size getNaturalSize() const;

    /// For the canvas. Valid until the next call; null when the renderer cannot make it.
    SDL_Texture* rendition(const std::shared_ptr<SDL_Renderer>& renderer, PixelSize size, bool grey);
    /// False until a file has been decoded.
    bool isOpaque() const { return opaque_; }

private:
    /// A renderer frees its textures when it goes, so one that has outlived it must not be freed again.
    struct Release {
        std::weak_ptr<SDL_Renderer> renderer;
        void operator()(SDL_Texture* texture) const;
    };

    struct Rendition {
        PixelSize size;
        bool grey;
        std::unique_ptr<SDL_Texture, Release> texture;
    };

    Rendition makeRendition(const std::shared_ptr<SDL_Renderer>& renderer, PixelSize size, bool grey);

    PixelSize size_;
    bool opaque_ = false;
    std::optional<Image> image_;
    bool imageUsed_ = true;
    std::string name_;
    std::string path_;
    std::vector<Rendition> renditions_;  // the last one used comes first
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
