/*
 * Lays pages side by side, each as large as the view, so that page n starts at n times the width
 * and the scroll offset tells the current page.
 */
#include "engine/ui/PageView.h"

namespace engine {
namespace {

/// In points a second. A swipe this fast turns the page however short it was.
constexpr float kFlickSpeed = 250;

}  // namespace

PageView* PageView::create() {
    return make<PageView>();
}

void PageView::addPage(Node* page) {
    getInnerContainer()->addChild(page);
    layOutPages();
}

int PageView::getCurrentPageIndex() const {
    // A view without a width cannot tell its pages apart and reports 0.
    return width() > 0 ? static_cast<int>(std::lround(getOffset() / width())) : 0;
}

void PageView::setCurrentPageIndex(int index) {
    jumpTo(static_cast<float>(index) * width());
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layOutPages();
}

void PageView::letGo(ScrollMotion& motion) {
    // Offset 130 at width 100 is 1.3 pages: let go slowly it settles on 1, flicked forward on 2,
    // flicked back on 1.
    const float pages = motion.offset() / width();
    float page = std::round(pages);
    if (motion.velocity() > kFlickSpeed) page = std::ceil(pages);
    if (motion.velocity() < -kFlickSpeed) page = std::floor(pages);
    motion.glideTo(page * width());
}

void PageView::layOutPages() {
    float left = 0;
    for (Node* page : getInnerContainer()->getChildren()) {
        page->setContentSize(getContentSize());
        page->setAnchorPoint(kBottomLeft);
        page->setPosition({left, 0});
        left += width();
    }
    setInnerContainerSize({left, height()});
}

}  // namespace engine
