#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Pages of its own size, side by side. A swipe turns one page; it always comes to rest on a whole one.
class PageView : public ScrollView {
public:
    PageView() : ScrollView(Axis::Horizontal) {}

    static PageView* create();

    /// Gives the page its size and its place.
    void addPage(Node* page);
    /// The page that fills most of the view.
    int getCurrentPageIndex() const;
    /// Shows the page at once.
    void setCurrentPageIndex(int index);

    void setContentSize(Size size) override;

protected:
    void letGo(ScrollMotion& motion) override;

private:
    void layOutPages();
};

}  // namespace engine
