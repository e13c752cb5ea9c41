#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };

/// Lengths are in points.
struct TextStyle {
    const Font* font = nullptr;
    float size = 12;
    /// 0 breaks lines only where the text does.
    float wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor;
    bool underline = false;
};

/// A text broken into lines and measured.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    /// Nothing for an empty text or without a font.
    Size size() const { return size_; }
    /// Where the last line ends, from the bottom left.
    Vec2 end() const;

    /// What `rasterise` covers: the size, and a margin for the outline and for letters that reach out of their line.
    Rect inkBounds() const;
    Image rasterise(float pixelsPerPoint, Color color) const;

private:
    struct Line {
        std::string text;
        float width;
    };

    void addParagraph(std::string_view paragraph);
    std::size_t lengthThatFits(std::string_view text) const;
    float widthOf(std::string_view text) const;
    float leftOf(const Line& line) const;
    float lineHeight() const;
    Image paint(float pixelsPerPoint, Color color) const;

    TextStyle style_;
    std::vector<Line> lines_;
    Size size_;
};

/// Where the character that holds this byte begins.
std::size_t startOfCharacter(std::string_view utf8, std::size_t byte);

}  // namespace engine
