#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Text, anchored at its centre. Its content size follows the text. It is rasterised for the display's real pixels
/// when it is first seen, and again only when it has changed.
class Label : public Node {
public:
    static constexpr const char* kDefaultSystemFont = "/system/fonts/DroidSans-Bold.ttf";

    Label() { setAnchorPoint(kCenter); }

    /// Null when the font cannot be loaded.
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float size);
    static Label* createWithSystemFont(std::string_view text = {}, std::string_view fontName = {}, float size = 12);
    using Node::init;
    bool init(std::string_view text, std::string_view font, float size);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    Color getTextColor() const { return color_; }
    void setTextColor(Color color);
    const std::string& getFontName() const { return fontName_; }
    /// An empty name is the default system font. With a font that cannot be loaded the label is blank.
    void setFontName(std::string_view font);
    float getFontSize() const { return style_.size; }
    void setFontSize(float size);

    /// The label is then exactly this wide.
    void setWrapWidth(float width);
    void setAlignment(TextAlign align);
    void setLineSpacing(float spacing);
    void enableOutline(Color color, float width);
    void enableUnderline();

    /// Where the last line ends, at its bottom, in the label's own space.
    Vec2 getEndOfText() const { return layout_.end(); }
    /// How often any label has been rasterised.
    static std::size_t getRasterisationCount();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();
    bool needsRasterising(float pixelsPerPoint) const;
    /// Plain text is rasterised white and tinted; an outline needs its colours in the picture.
    bool isTinted() const { return style_.outlineWidth <= 0; }

    std::string text_;
    std::string fontName_;
    Color color_;
    TextStyle style_;
    TextLayout layout_;

    TexturePtr texture_;
    float rasterScale_ = 0;
    float lastScale_ = 0;
    int framesAtLastScale_ = 0;
};

}  // namespace engine
