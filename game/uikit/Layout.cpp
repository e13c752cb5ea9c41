#include "uikit/Layout.h"

void arrange(Node* node, const Placement& placement) {
    if (!node) return;
    if (placement.anchor) node->setAnchorPoint(*placement.anchor);
    if (placement.size) node->setContentSize(*placement.size);
    if (placement.at) node->setPosition(*placement.at);
    if (placement.z) node->setLocalZOrder(*placement.z);
    if (placement.scale) node->setScale(*placement.scale);
    if (placement.opacity) node->setOpacity(*placement.opacity);
    if (placement.hidden) node->setVisible(false);
}

void show(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setVisible(true);
}

void hide(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setVisible(false);
}

void fillParent(Node* node) {
    const Size size = node->getParent()->getContentSize();
    arrange(node, {.size = size, .anchor = kCenter, .at = size.center()});
}

Size sizeForWidth(const Sprite* sprite, float width) {
    const Size natural = sprite->getNaturalSize();
    return {width, natural.width > 0 ? width * natural.height / natural.width : 0};
}

Size sizeForHeight(const Sprite* sprite, float height) {
    const Size natural = sprite->getNaturalSize();
    return {natural.height > 0 ? height * natural.width / natural.height : 0, height};
}

float topOf(const Node* node) {
    return bottomOf(node) + node->height();
}

float bottomOf(const Node* node) {
    return node->y() - node->height() * node->getAnchorPoint().y;
}
