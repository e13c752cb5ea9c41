#include "uikit/Container.h"

#include "uikit/Layout.h"

namespace kv {

bool Container::init() {
    arrange(this, {.size = visibleSize(), .anchor = kCenter, .at = visibleRect().center()});
    return true;
}

void Container::showNode(Node* node) {
    if (!node) return;
    if (isShowing()) subnodes_.back()->setVisible(false);
    subnodes_.push_back(node);
    place(node, this, {.anchor = kCenter, .at = middle()});
}

void Container::dismiss() {
    if (isShowing()) dismiss(subnodes_.back());
}

void Container::dismiss(Node* node) {
    if (std::erase(subnodes_, node) == 0) return;
    node->removeFromParent();
    if (isShowing()) subnodes_.back()->setVisible(true);
}

}  // namespace kv
