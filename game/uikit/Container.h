#pragma once

#include <vector>

#include "uikit/Engine.h"

namespace kv {

/// A stack of windows over the visible area; only the top one shows. A window leaves it through `dismiss` only.
class Container : public Node {
public:
    bool init() override;

    void showNode(Node* node);
    /// Closes the top window.
    void dismiss();
    /// Closes this window, wherever it is in the stack.
    void dismiss(Node* node);

    bool isShowing() const { return !subnodes_.empty(); }
    int getSubnodesCount() const { return static_cast<int>(subnodes_.size()); }

private:
    std::vector<Node*> subnodes_;  // bottom first; they are its children
};

}  // namespace kv
