#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <semaphore>

#include "engine/app/Director.h"
#include "engine/app/WindowLoop.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "process/VirtualDisplay.h"
#include "wakeups/LateWakeups.h"

using namespace engine;
using support::VirtualDisplay;

// SDL never shuts down the message bus that it opens with the display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

namespace {

/// One small button; it notes what happens to it, and lets the other thread wait for each note.
struct Probe : Application, TextReceiver {
    std::vector<std::string> heard;
    std::counting_semaphore<> notes{0};

    void note(std::string_view what) {
        heard.emplace_back(what);
        notes.release();
    }

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setView(View("Probe"));
        director->getView()->setDesignResolutionFixedWidth({375, 812});
        Button* button = Button::create();
        button->setContentSize({10, 10});
        button->setPosition({100, 700});
        button->onTap([this] {
            Keyboard::setFocus(this);
            note("tap");
        });
        Scene* scene = Scene::create();
        scene->addChild(button);
        director->runWithScene(scene);
        return true;
    }

    void applicationDidEnterBackground() override {
        Director::getInstance()->stopAnimation();
        note("background");
    }

    void applicationWillEnterForeground() override {
        Director::getInstance()->startAnimation();
        note("foreground");
    }

    void insertText(std::string_view text) override { note(text); }
    void deleteBackward() override { note("backspace"); }
    void pressEnter() override { note("enter"); }
};

void useTheWindow(Probe& probe) {
    const auto awaitNote = [&] { return probe.notes.try_acquire_for(std::chrono::seconds(30)); };
    const std::string window = VirtualDisplay::awaitWindow("Probe");
    // The frame is shown at half size, 206 pixels from the left.
    VirtualDisplay::click(window, 256, 56);
    awaitNote();
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"xdotool", "windowfocus", "--sync", window, "key", "q"},
          {"xdotool", "key", "BackSpace"},
          {"xdotool", "windowunmap", window},
          {"xdotool", "windowmap", window}}) {
        support::run(command);
        awaitNote();
    }
    kill(getpid(), SIGTERM);
}

TEST(WindowLoop, TakesTheRealMouseAndKeyboardGoesToTheBackgroundAndEndsCleanly) {
    const VirtualDisplay display;
    // SDL's wake-up of a window that is gone by the time the server reads it ends the program with an X error.
    const support::LateWakeups lateWakeups(std::chrono::milliseconds(200));
    Probe probe;
    auto user = std::async(std::launch::async, useTheWindow, std::ref(probe));
    runInWindow(probe, PixelSize{600, 406});
    user.get();
    EXPECT_THAT(probe.heard, testing::ElementsAre("tap", "q", "backspace", "background", "foreground"));
    EXPECT_EQ(Node::getLiveCount(), 0u);
    EXPECT_EQ(support::LateWakeups::count(), 0);
}

TEST(WindowLoop, SaysSoWhenThereIsNoDisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    Probe probe;
    EXPECT_THAT([&] { runInWindow(probe, {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
