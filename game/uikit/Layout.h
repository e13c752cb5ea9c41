#pragma once

#include <initializer_list>
#include <optional>

#include "uikit/Screen.h"

/// An optional size or point that can be written as plain `{a, b}`.
template <class T>
struct OptionalPair : std::optional<T> {
    OptionalPair() = default;
    OptionalPair(T value) : std::optional<T>(value) {}
    OptionalPair(float first, float second) : std::optional<T>(T{first, second}) {}
};

/// One row of a layout table. What is left out stays as the node has it.
struct Placement {
    OptionalPair<Size> size;
    OptionalPair<Vec2> anchor;
    OptionalPair<Vec2> at;
    std::optional<int> z;
    std::optional<float> scale;
    std::optional<std::uint8_t> opacity;
    bool hidden = false;
};

void arrange(Node* node, const Placement& placement);

/// Arranges the node and adds it to `parent`. A null node, whose files could not be loaded, is passed over.
template <class T>
T* place(T* node, Node* parent, const Placement& placement = {}) {
    arrange(node, placement);
    parent->addChild(node);
    return node;
}

/// Removes the node, if there is one, and forgets it.
template <class T>
void discard(T*& node) {
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

void show(std::initializer_list<Node*> nodes);
void hide(std::initializer_list<Node*> nodes);

/// Gives the node its parent's size and puts it in the middle.
void fillParent(Node* node);

/// The size that gives the sprite's picture this width, or height, and keeps its shape.
Size sizeForWidth(const Sprite* sprite, float width);
Size sizeForHeight(const Sprite* sprite, float height);

/// The edges of an unscaled node, in its parent's space.
float topOf(const Node* node);
float bottomOf(const Node* node);
