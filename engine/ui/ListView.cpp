/*
 * Stacks items downwards in a column node and, after each change, resizes the scrolled container
 * to fit them and hangs the column from its top.
 */
#include "engine/ui/ListView.h"

namespace engine {

ListView::ListView() {
    getInnerContainer()->addChild(column_);
}

ListView* ListView::create() {
    return make<ListView>();
}

void ListView::pushBackItem(Node* item) {
    if (!item) return;
    // Below items 50 high, one of 30 gets its bottom edge at -80; the anchor's offset is added
    // because a position refers to the anchor.
    item->setPosition(Vec2{0, -itemsHeight() - item->height()} + item->getContentSize().at(item->getAnchorPoint()));
    column_->addChild(item);
    fitContainer();
}

void ListView::removeLastItem() {
    if (getItems().empty()) return;
    getItems().back()->removeFromParent();
    fitContainer();
}

void ListView::setMargins(Margins margins) {
    margins_ = margins;
    fitContainer();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    fitContainer();
}

float ListView::itemsHeight() const {
    return getItems().empty() ? 0 : -getItems().back()->getBoundingBox().bottom();
}

void ListView::fitContainer() {
    // The container is sized first because the column is placed from its height.
    setInnerContainerSize({width(), margins_.top + itemsHeight() + margins_.bottom});
    column_->setPosition({0, getInnerContainer()->height() - margins_.top});
}

}  // namespace engine
