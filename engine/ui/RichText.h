#pragma once

#include <string_view>

#include "engine/text/Label.h"

namespace engine {

struct RichElement {
    std::string_view text;
    std::string_view font;
    float size = 12;
    Color color;
};

/// A box of paragraphs, each in its own style, wrapped to its width and stacked in its middle. Anchored at its centre.
class RichText : public Node {
public:
    RichText() { setAnchorPoint(kCenter); }

    /// An element whose font cannot be loaded is left out.
    void pushBackElement(const RichElement& element);
    void setAlignment(TextAlign align);
    void setContentSize(Size size) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void clearElements();

private:
    void layOut();

    std::vector<Label*> paragraphs_;
    TextAlign align_ = TextAlign::Left;
};

}  // namespace engine
