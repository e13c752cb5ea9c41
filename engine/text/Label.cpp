/*
 * Turns text into a textured quad in two stages. A change of text or style goes through layOut,
 * which measures at once and drops the texture; draw makes a new texture when needsRasterising
 * asks for one. A texture is thus built only for a label that can be seen, at the scale it is then
 * shown at.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

std::size_t rasterisationCount = 0;

// The tolerance is relative to a: at 2 pixels per point, a difference of up to 0.0002 counts as
// equal.
bool nearlyEqual(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

}  // namespace

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float size) {
    return make<Label>(text, fontFile, size);
}

Label* Label::createWithSystemFont(std::string_view text, std::string_view fontName, float size) {
    return make<Label>(text, fontName, size);
}

bool Label::init(std::string_view text, std::string_view font, float size) {
    text_ = text;
    // The size goes in first because setFontName lays the text out with it.
    style_.size = size;
    setFontName(font);
    return style_.font != nullptr;
}

std::size_t Label::getRasterisationCount() {
    return rasterisationCount;
}

void Label::setString(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    layOut();
}

void Label::setTextColor(Color color) {
    color_ = color;
    // A tinted label gets its colour from the quad, so its white texture stays valid; an outlined
    // one has the colour painted in.
    if (!isTinted()) texture_ = nullptr;
}

void Label::setFontName(std::string_view font) {
    fontName_ = font.empty() ? kDefaultSystemFont : font;
    style_.font = Font::named(fontName_);
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setWrapWidth(float width) {
    style_.wrapWidth = width;
    layOut();
}

void Label::setAlignment(TextAlign align) {
    style_.align = align;
    layOut();
}

void Label::setLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    layOut();
}

void Label::enableOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    layOut();
}

void Label::enableUnderline() {
    style_.underline = true;
    layOut();
}

void Label::layOut() {
    layout_ = TextLayout(text_, style_);
    texture_ = nullptr;
    Node::setContentSize(layout_.size());
}

/// While its scale is animated, a label is stretched, unless that would blur it badly. At rest it is made exact.
bool Label::needsRasterising(float pixelsPerPoint) const {
    // With a texture made at 2 pixels per point, a scale of 3 is still stretched and 3.1 forces a
    // new one at once. A shrinking label keeps its texture until the scale has settled.
    constexpr float kMaxStretch = 1.5f;
    constexpr int kFramesToRest = 3;
    if (!texture_ || pixelsPerPoint > rasterScale_ * kMaxStretch) return true;
    return framesAtLastScale_ >= kFramesToRest && !nearlyEqual(pixelsPerPoint, rasterScale_);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Rect ink = layout_.inkBounds();
    if (getOpacity() == 0 || layout_.size().width <= 0 || !renderer.canSee(toWorld.apply(ink))) return;

    const float scale = renderer.getPixelsPerPoint() * toWorld.xAxis.length();
    // The exchange stores this draw's scale and yields the previous one. A change resets the count
    // to 0, so the third repeat after it reaches kFramesToRest.
    framesAtLastScale_ =
        nearlyEqual(scale, std::exchange(lastScale_, scale)) ? std::min(framesAtLastScale_ + 1, 100) : 0;
    if (needsRasterising(scale)) {
        texture_ = std::make_shared<Texture>(layout_.rasterise(scale, isTinted() ? kWhite : color_));
        rasterScale_ = scale;
        ++rasterisationCount;
    }
    renderer.add(Quad{.texture = texture_.get(),
                      .toWorld = toWorld * Transform{.origin = ink.origin},
                      .size = ink.size,
                      .color = (isTinted() ? color_ : kWhite).faded(getOpacity()),
                      .madeToMeasure = true});
}

}  // namespace engine
