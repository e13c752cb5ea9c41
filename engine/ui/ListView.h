#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

struct Margins {
    float top = 0;
    float bottom = 0;
};

/// A scroll view that stacks its items from the top, along its left edge. An item may draw outside its own size.
class ListView : public ScrollView {
public:
    ListView();

    static ListView* create();

    /// The item must have its size and its anchor by now. A null item is ignored.
    void pushBackItem(Node* item);
    void removeLastItem();
    const std::vector<RefPtr<Node>>& getItems() const { return column_->getChildren(); }

    void setMargins(Margins margins);
    void setContentSize(Size size) override;

private:
    float itemsHeight() const;
    void fitContainer();

    /// The items hang below this node's origin, so that a new one moves none of the others.
    Node* column_ = Node::create();
    Margins margins_;
};

}  // namespace engine
