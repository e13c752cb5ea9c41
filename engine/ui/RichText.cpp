/*
 * Keeps one label per pushed element and restacks them after each push, realignment or resize, so
 * the block stays centred in the height of the box.
 */
#include "engine/ui/RichText.h"

namespace engine {

void RichText::pushBackElement(const RichElement& element) {
    Label* paragraph = Label::createWithTTF(element.text, element.font, element.size);
    if (!paragraph) return;
    paragraph->setTextColor(element.color);
    paragraph->setAnchorPoint(kTopLeft);
    addChild(paragraph);
    paragraphs_.push_back(paragraph);
    layOut();
}

void RichText::setAlignment(TextAlign align) {
    align_ = align;
    layOut();
}

void RichText::setContentSize(Size size) {
    Node::setContentSize(size);
    layOut();
}

void RichText::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Label* paragraph : paragraphs_) paragraph->setOpacity(opacity);
}

void RichText::clearElements() {
    for (Label* paragraph : std::exchange(paragraphs_, {})) paragraph->removeFromParent();
}

void RichText::layOut() {
    float textHeight = 0;
    for (Label* paragraph : paragraphs_) {
        // Wrap width and alignment go in before the height is read, as wrapping decides the
        // height.
        paragraph->setWrapWidth(width());
        paragraph->setAlignment(align_);
        textHeight += paragraph->height();
    }
    // In a box 100 high, paragraphs of 20 and 30 start at 75 and 55 and end at 25, leaving 25 free
    // above and below.
    float top = (height() + textHeight) / 2;
    for (Label* paragraph : paragraphs_) {
        paragraph->setPosition({0, top});
        top -= paragraph->height();
    }
}

}  // namespace engine
