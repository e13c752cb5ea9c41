/*
 * Checks the stack of windows that `ContainerScene` shows over a scene. Opening a window hides the
 * one below, and closing or dismissing the top brings it back, so the visible texts tell which
 * window is on top. Taps on an area beneath show whether touches are swallowed, and a toast is
 * tested above the windows.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "uikit/Alert.h"
#include "uikit/Widgets.h"
#include "uikit/Window.h"

namespace {

// Lets `make` build a window from a title alone. The using-declaration keeps the base `init`
// overloads visible, which the new one would otherwise hide.
struct TitledWindow : Window {
    using Window::init;
    bool init(const char* title) { return Window::init({375, 300}, title); }
};

class WindowStackTest : public testing::Test, public support::Driver {
protected:
    Window* openTitled(const char* title) { return open(make<TitledWindow>(title)); }
};

TEST_F(WindowStackTest, OnlyTheTopWindowShowsAndItSwallowsTouches) {
    int tapsBelow = 0;
    place(touchArea([&] { ++tapsBelow; }), &scene(), {.size = {100, 100}, .at = {50, 50}});
    openTitled("FIRST");
    openTitled("SECOND");
    picture("window");
    tap({50, 50});
    EXPECT_THAT(texts(), testing::ElementsAre("SECOND"));

    tapPicture("window_close.png");
    EXPECT_THAT(texts(), testing::ElementsAre("FIRST"));
    ContainerScene::dismiss();
    // The stack is already empty here, and a further dismissal must do nothing.
    ContainerScene::dismiss();
    EXPECT_EQ(tapsBelow, 0);
    tap({50, 50});
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(WindowStackTest, AWindowUnderAnotherClosesItselfOnly) {
    openTitled("FIRST");
    Window* second = openTitled("SECOND");
    openTitled("THIRD");
    second->closeButtonDidTap();
    // A repeated close must not take another window with it: THIRD stays on top and FIRST is still
    // there beneath it.
    second->closeButtonDidTap();
    EXPECT_THAT(texts(), testing::ElementsAre("THIRD"));
    ContainerScene::dismiss();
    EXPECT_THAT(texts(), testing::ElementsAre("FIRST"));
}

TEST_F(WindowStackTest, ASceneWithoutAStackShowsNothing) {
    run(engine::Scene::create());
    // This scene has no stack, so both the showing and the dismissal must pass without effect.
    ContainerScene::showNode(make<TitledWindow>("LOST"));
    ContainerScene::dismiss();
    EXPECT_THAT(texts(), testing::IsEmpty());
}

TEST_F(WindowStackTest, AToastLiesAboveTheWindowsForOneSecondAndTakesNoTouches) {
    int dismissals = 0;
    Window* window = openTitled("WINDOW");
    window->setSwallowButtonAction([&] { window->closeButtonDidTap(); });
    // Without a parent the alert is not shown and its callback does not run; the 10 would stand
    // out in the final count of 1.
    kv::Alert::alert("Never", nullptr, [&] { dismissals += 10; });
    kv::Alert::alert("Wait a moment", &scene(), [&] { ++dismissals; });
    picture("toast");
    EXPECT_EQ(texts().back(), "Wait a moment");
    EXPECT_EQ(findText("Wait a moment")->getWorldBounds().center(), visibleRect().center());

    // The tap goes through the toast to the window beneath, whose action closes it, so the toast's
    // text alone remains.
    tapText("Wait a moment");
    // 0.9 seconds is still within the toast's time, and the next 0.1 completes the second that
    // ends it.
    advance(0.9f);
    EXPECT_THAT(texts(), testing::ElementsAre("Wait a moment"));
    advance(0.1f);
    EXPECT_THAT(texts(), testing::IsEmpty());
    EXPECT_EQ(dismissals, 1);
}

}  // namespace
