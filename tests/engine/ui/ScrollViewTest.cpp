/*
 * Drives a list and a page view with simulated touches and stepped time, then checks where their
 * content comes to rest. The y axis points up, so a list at its start has its first row's top at
 * 400, and scrolling towards the end raises that number. Tests either pull, which rests the finger
 * before letGo, or use the stage's drag, whose speed can carry on after the release. The list's
 * fixture also records scroll events and taps.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Size kViewSize{300, 400};
constexpr float kSettleSeconds = 4;
constexpr float kHair = 0.01f;

/// Each view covers (0, 0) to (300, 400).
class ScrollTest : public testing::Test, public support::Stage {
protected:
    template <class T>
    T* putView(T* view) {
        view->setContentSize(kViewSize);
        return put(view, kViewSize.center());
    }

    /// Drags, and keeps the finger still for a while.
    void pull(Vec2 from, Vec2 to) {
        // The half second of stillness lets the finger's speed die away, so that letGo releases
        // without a fling.
        director().touchBegan(from);
        director().touchMoved(to);
        advance(0.5f);
    }

    void letGo() {
        // The end point stays at its default, so the offsets expected after it hold only if a
        // release itself moves nothing.
        director().touchEnded({});
        advance(kSettleSeconds);
    }
};

// Ten rows of 100 in a view of 400 leave 600 to scroll, so the first row's top runs from 400 to
// 1000.
class ListViewTest : public ScrollTest {
protected:
    ListViewTest() {
        addRows(10);
        list->onScroll([this](ScrollEvent event) { events.push_back(event); });
    }

    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            Button* row = Button::create();
            row->setContentSize({300, 100});
            row->onTap([this] { ++taps; });
            list->pushBackItem(row);
        }
    }

    float topOfRow(int index) const { return list->getItems()[index]->getWorldBounds().top(); }

    ListView* list = putView(ListView::create());
    std::vector<ScrollEvent> events;
    int taps = 0;
};

TEST_F(ListViewTest, StacksItsItemsBetweenItsMargins) {
    list->setMargins({.top = 30, .bottom = 140});
    // The first row's top is at 400 - 30 = 370, so the second row spans 170 to 270.
    EXPECT_EQ(list->getItems()[1]->getWorldBounds(), (Rect{{0, 170}, {300, 100}}));
    list->scrollToBottom();
    advance(kSettleSeconds);
    EXPECT_NEAR(topOfRow(9), 240, kHair);
    EXPECT_THAT(events, testing::ElementsAre(ScrollEvent::AutoScrollEnded));

    for (int i = 0; i < 9; ++i) list->removeLastItem();
    // One row with its margins needs 270 of the 400 units, which leaves nothing to scroll.
    step();
    EXPECT_NEAR(topOfRow(0), 370, kHair) << "a short list starts at the top too";
}

TEST_F(ListViewTest, FollowsTheFingerAndCoastsOnlyAfterAFling) {
    pull({150, 100}, {150, 200});
    letGo();
    EXPECT_NEAR(topOfRow(0), 500, kHair);

    drag({150, 100}, {150, 200});
    advance(kSettleSeconds);
    // The finger accounts for 500 to 600; the rest is coasting.
    EXPECT_GT(topOfRow(0), 700);

    drag({150, 50}, {150, 350}, 3);
    advance(kSettleSeconds);
    EXPECT_NEAR(topOfRow(9), 100, kHair);
    EXPECT_THAT(events, testing::Each(ScrollEvent::AutoScrollEnded)) << "it does not bounce unless told to";
}

TEST_F(ListViewTest, APullBeyondTheBottomIsReportedAndSpringsBack) {
    list->setBounceEnabled(true);
    pull({150, 300}, {150, 200});
    // Past an edge the content follows at half the finger's pace, so 100 down moves it by 50.
    EXPECT_NEAR(topOfRow(0), 350, kHair);
    EXPECT_THAT(events, testing::IsEmpty());
    letGo();
    EXPECT_NEAR(topOfRow(0), 400, kHair);

    events.clear();
    pull({150, 10}, {150, 690});
    // Of the 680 units, 600 use up the range from -600 to 0, and the remaining 80 count half.
    EXPECT_NEAR(list->getInnerContainerPosition().y, 40, kHair);
    EXPECT_THAT(events, testing::ElementsAre(ScrollEvent::BounceBottom));
    letGo();
    EXPECT_NEAR(list->getInnerContainerPosition().y, 0, kHair);
    EXPECT_EQ(events.back(), ScrollEvent::AutoScrollEnded);
    EXPECT_THAT(events, testing::Contains(ScrollEvent::AutoScrollEnded).Times(1));
}

TEST_F(ListViewTest, KeepsItsPlaceWhenItsRowsAreReplaced) {
    pull({150, 50}, {150, 350});
    letGo();
    // The rows are swapped without a step in between. Laying out the single row would lose the
    // offset, as the first test shows.
    for (int i = 0; i < 9; ++i) list->removeLastItem();
    addRows(20);
    step();
    EXPECT_NEAR(topOfRow(0), 700, kHair);
}

TEST_F(ListViewTest, ATapReachesARowButADragIsTakenOver) {
    // About 3 units of movement still make a tap; the 40 of the next drag make a scroll.
    drag({150, 350}, {151, 353});
    EXPECT_EQ(taps, 1);
    drag({150, 320}, {150, 360});
    EXPECT_EQ(taps, 1);
    EXPECT_GT(topOfRow(0), 430);
}

TEST_F(ListViewTest, DoesNotScrollWhileDisabled) {
    list->setEnabled(false);
    drag({150, 100}, {150, 300});
    EXPECT_NEAR(topOfRow(0), 400, kHair);

    list->setEnabled(true);
    pull({150, 100}, {150, 150});
    list->setEnabled(false);
    director().touchMoved({150, 300});
    letGo();
    EXPECT_NEAR(topOfRow(0), 450, kHair);
}

TEST_F(ListViewTest, WhatHangsFromAnItemOutOfSightIsDrawnInsideTheView) {
    ColorLayer* frame = ColorLayer::create(kRed);
    frame->setContentSize({2000, 2000});
    list->getItems()[0]->addChild(frame);
    // Row 0 now spans 600 to 700, out of sight, while its oversized child still reaches into the
    // view. Skipping the row by its own bounds would lose the red at 390.
    pull({150, 50}, {150, 350});
    EXPECT_EQ(colorAt({150, 390}), kRed);
    EXPECT_NE(colorAt({150, 410}), kRed);
    EXPECT_NE(colorAt({310, 200}), kRed);
}

class PageViewTest : public ScrollTest {
protected:
    PageViewTest() {
        text->setInnerContainerSize({300, 1000});
        pages->addPage(text);
        pages->addPage(Node::create());
        pages->addPage(Node::create());
    }

    float pagesX() const { return pages->getInnerContainerPosition().x; }

    PageView* pages = putView(PageView::create());
    ScrollView* text = ScrollView::create();
};

TEST_F(PageViewTest, RestsOnAWholePage) {
    pull({250, 200}, {150, 200});
    EXPECT_NEAR(pagesX(), -100, kHair);
    letGo();
    // A third of the 300-wide page is too little to turn it; the two thirds pulled next are
    // enough.
    EXPECT_NEAR(pagesX(), 0, kHair);

    pull({250, 200}, {50, 200});
    letGo();
    EXPECT_NEAR(pagesX(), -300, kHair);

    // A fifth of a page turns it here, because the finger is still moving when it lifts.
    drag({250, 200}, {190, 200}, 4);
    advance(kSettleSeconds);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    pull({250, 200}, {50, 200});
    EXPECT_NEAR(pagesX(), -600, kHair);
    letGo();

    pages->setCurrentPageIndex(0);
    EXPECT_NEAR(pagesX(), 0, kHair);
}

TEST_F(PageViewTest, ADragGoesToTheViewThatScrollsItsWay) {
    pull({150, 100}, {130, 200});
    // The first move went mostly upwards and gave this touch to the text, so 130 units sideways
    // leave the pages alone.
    director().touchMoved({0, 200});
    EXPECT_NEAR(text->getInnerContainerPosition().y, -500, kHair);
    EXPECT_NEAR(pagesX(), 0, kHair);
    letGo();

    pull({250, 100}, {150, 120});
    EXPECT_NEAR(text->getInnerContainerPosition().y, -500, kHair);
    EXPECT_NEAR(pagesX(), -100, kHair);
}

TEST_F(PageViewTest, TheScrollBarShowsWhileItMoves) {
    const Vec2 onBar{60, 3};
    pages->setScrollBarEnabled(true);
    const Color bare = colorAt(onBar);
    pull({250, 200}, {200, 200});
    EXPECT_NE(colorAt(onBar), bare);
    EXPECT_EQ(colorAt({250, 3}), bare);
    letGo();
    EXPECT_EQ(colorAt(onBar), bare);
}

}  // namespace
