/*
 * Loads each font file once into two faces: one stays at 256 pixels per em and measures, the other
 * is resized for each line it paints. Measures in ems therefore hold at whatever size the text is
 * painted. The cache in named hands a font out only when both faces are open, which widthOf and
 * paint rely on.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

/// Large enough that whole pixels are exact measures.
constexpr int kMeasuringSize = 256;

}  // namespace

void Font::Close::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
}

Font* Font::named(std::string_view file) {
    static Immortal<std::map<std::string, Font, std::less<>>> fonts;
    auto found = fonts->find(file);
    // A font that fails to load stays in the map too, so a second request returns null without
    // another try or log line.
    if (found == fonts->end()) {
        found = fonts->emplace(file, FileUtils::getInstance()->fullPath(file)).first;
        if (!found->second.painting_) logError("Cannot load the font " + found->first);
    }
    return found->second.painting_ ? &found->second : nullptr;
}

Font::Face Font::open(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    Face face(TTF_OpenFont(path.c_str(), kMeasuringSize));
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Font::Font(const std::string& path) : measuring_(open(path)), painting_(measuring_ ? open(path) : nullptr) {
    if (!measuring_) return;
    int capitalHeight = 0;
    TTF_GlyphMetrics32(measuring_.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    // Centres the capitals in the line, then lifts them by 0.03 em: a capital height of 184 pixels
    // gives (1.17 + 0.71875) / 2 - 0.03, about 0.914 em below the line's top.
    baseline_ = (kLineHeight + static_cast<float>(capitalHeight) / kMeasuringSize) / 2 - 0.03f;
}

float Font::widthOf(std::string_view line) const {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(measuring_.get(), std::string(line).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

void Font::paint(Image& image, std::string_view line, int pixelsPerEm, int left, int baseline, Color color) const {
    if (line.empty() || TTF_SetFontSize(painting_.get(), pixelsPerEm) != 0) return;
    // Shaded on black, each pixel is its own coverage.
    const SdlPtr<SDL_Surface> glyphs(
        TTF_RenderUTF8_Shaded(painting_.get(), std::string(line).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!glyphs) return;
    const int top = baseline - TTF_FontAscent(painting_.get());
    // Clips to the image: with top at -3, the first three glyph rows are skipped.
    for (int y = std::max(0, -top); y < std::min(glyphs->h, image.height() - top); ++y) {
        const auto* coverage = static_cast<const std::uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        for (int x = std::max(0, -left); x < std::min(glyphs->w, image.width() - left); ++x) {
            Color& pixel = image.at(left + x, top + y);
            // The denser coverage wins, so the empty pixels of an overlapping line erase nothing.
            if (coverage[x] > pixel.a) pixel = color.faded(coverage[x]);
        }
    }
}

}  // namespace engine
