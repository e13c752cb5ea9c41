/*
 * Breaks text into lines and measures them in points, with y going up from the bottom left corner.
 * The constructor splits at newlines, addParagraph takes line after line off a paragraph, and
 * lengthThatFits decides where each ends. Widths are the font's ems times the size, so no display
 * scale enters here.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <ranges>

#include "engine/text/Font.h"

namespace engine {
namespace {

/// Far more than a screen can show.
constexpr std::size_t kMaxBytes = 4096;

}  // namespace

// UTF-8 continuation bytes have the top bits 10, so stepping back over them finds the lead byte.
// An index at the end stays as it is.
std::size_t startOfCharacter(std::string_view utf8, std::size_t byte) {
    while (byte > 0 && byte < utf8.size() && (utf8[byte] & 0xC0) == 0x80) --byte;
    return byte;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    if (text.empty() || !style.font) return;
    for (const auto paragraph : std::views::split(text.substr(0, kMaxBytes), '\n')) {
        addParagraph({paragraph.begin(), paragraph.end()});
    }
    const auto count = static_cast<float>(lines_.size());
    // Three lines of size 10 with a spacing of 2 are 3 * 11.7 + 2 * 2 = 39.1 high.
    size_ = {style.wrapWidth > 0 ? style.wrapWidth : std::ranges::max(lines_, {}, &Line::width).width,
             count * lineHeight() + (count - 1) * style.lineSpacing};
}

void TextLayout::addParagraph(std::string_view paragraph) {
    // The body runs at least once, so an empty paragraph still takes up a line.
    do {
        const std::string_view line = paragraph.substr(0, lengthThatFits(paragraph));
        lines_.push_back({std::string(line), widthOf(line)});
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
}

/// Up to the last blank that fits; a word that is too long by itself is cut, after one character at least.
std::size_t TextLayout::lengthThatFits(std::string_view text) const {
    const auto fits = [&](std::size_t length) {
        return widthOf(text.substr(0, startOfCharacter(text, length))) <= style_.wrapWidth;
    };
    if (style_.wrapWidth <= 0 || fits(text.size())) return text.size();

    const std::size_t tooLong = *std::ranges::partition_point(std::views::iota(std::size_t{1}, text.size()), fits);
    std::size_t length = startOfCharacter(text, tooLong - 1);
    // With "one two" and room for five characters, the blank at 3 ends the line after "one". A
    // blank at 0 is passed over, as it would give an empty line.
    if (const std::size_t blank = text.rfind(' ', length); blank != text.npos && blank > 0) return blank;
    // Takes at least one whole character, so that addParagraph always moves on.
    for (std::size_t next = 1; length == 0; ++next) length = startOfCharacter(text, next);
    return length;
}

float TextLayout::widthOf(std::string_view text) const {
    return style_.font->widthOf(text) * style_.size;
}

float TextLayout::lineHeight() const {
    return Font::kLineHeight * style_.size;
}

float TextLayout::leftOf(const Line& line) const {
    if (style_.align == TextAlign::Left) return 0;
    return (size_.width - line.width) / (style_.align == TextAlign::Center ? 2 : 1);
}

Vec2 TextLayout::end() const {
    return lines_.empty() ? Vec2{} : Vec2{leftOf(lines_.back()) + lines_.back().width, 0};
}

Rect TextLayout::inkBounds() const {
    const float margin = style_.size / 8 + style_.outlineWidth;
    return {{-margin, -margin}, {size_.width + 2 * margin, size_.height + 2 * margin}};
}

}  // namespace engine
