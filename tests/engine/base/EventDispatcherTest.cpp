/*
 * Checks that a listener may remove and add listeners while its own event is being dispatched.
 */
#include <gmock/gmock.h>

#include "engine/base/EventDispatcher.h"

using namespace engine;

TEST(EventDispatcher, ListenersMayComeAndGoDuringADispatch) {
    EventDispatcher dispatcher;
    std::string heard;
    EventDispatcher::Listener first, second, added;
    // Clearing a handle ends its listening at once, so the second stays silent in the same
    // dispatch. The added one is first called by the next dispatch.
    first = dispatcher.addCustomListener("event", [&] {
        first = second = nullptr;
        added = dispatcher.addCustomListener("event", [&] { heard += "added "; });
        heard += "first ";
    });
    second = dispatcher.addCustomListener("event", [&] { heard += "second "; });
    const auto other = dispatcher.addCustomListener("other", [&] { heard += "other "; });

    dispatcher.dispatchCustomEvent("event");
    dispatcher.dispatchCustomEvent("event");
    dispatcher.removeCustomListeners("event");
    dispatcher.dispatchCustomEvent("event");
    dispatcher.dispatchCustomEvent("other");
    EXPECT_EQ(heard, "first added other ");
}
