/*
 * Runs the desktop version of the application: one loop plays and draws a frame, or naps while the
 * director is not animating, and then handles the waiting SDL events. Mouse events become touches
 * in world coordinates, and keys go to the text receiver that has the focus. Launching comes
 * before the loop is built, because the window needs the view that the application sets up.
 * Shutdown follows on every way out of the launch and the loop, exceptions that are caught further
 * up included.
 */
#include "engine/app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/app/DesktopWindow.h"
#include "engine/app/Director.h"
#include "engine/app/Lifecycle.h"
#include "engine/input/Keyboard.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<float>;
using Stopwatch = std::chrono::steady_clock;

/// After a stall the game goes on from where it was, rather than jumping ahead.
constexpr Seconds kLongestFrame{0.1f};

class WindowLoop {
public:
    WindowLoop(Application& application, std::optional<PixelSize> size)
        : application_(application), window_(*director_.getView(), size) {}

    void run() {
        while (!closed_) {
            if (director_.isAnimating()) {
                playFrame();
            } else {
                waitInBackground();
            }
            // Empties the queue on each pass, in the background too, since that is where the event
            // that restores the window arrives.
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        }
    }

private:
    void playFrame() {
        const auto start = Stopwatch::now();
        // Frames are timed from start to start, so drawing and sleeping count as well. After a
        // stall of 2 s the game moves on by 0.1 s.
        director_.playFrame(std::min<Seconds>(start - lastFrame_, kLongestFrame).count());
        director_.drawFrame(window_.canvas());
        window_.canvas().present();
        lastFrame_ = start;

        const auto interval = std::chrono::round<Stopwatch::duration>(Seconds(director_.getAnimationInterval()));
        // Sleeping until a deadline, not for a fixed time, keeps drawing time from adding to the
        // interval. A late loop starts again from now instead of rushing to catch up: with a
        // deadline of 100 ms, an interval of 16 and the time at 130, the next deadline is 130, not
        // 116.
        nextFrame_ = std::max(nextFrame_ + interval, Stopwatch::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    /// Naps rather than waiting inside SDL: to wake its own wait, SDL sends the window a message over a second
    /// connection, and if the window has gone by the time the server reads it, closing that connection ends the
    /// process with an X error. The nap is all the delay a restore or a signal sees.
    void waitInBackground() {
        constexpr std::chrono::milliseconds kNap{10};
        std::this_thread::sleep_for(kNap);
        // Time spent in the background is not played on return.
        lastFrame_ = Stopwatch::now();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                handleWindow(event.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                handleButton(event.button);
                break;
            case SDL_MOUSEMOTION:
                director_.touchMoved(window_.toWorld(event.motion.x, event.motion.y));
                break;
            case SDL_TEXTINPUT:
                if (Keyboard::getFocus()) Keyboard::getFocus()->insertText(event.text.text);
                break;
            case SDL_KEYDOWN:
                // Backspace and enter produce no text input event, so they are taken from the key
                // itself.
                if (Keyboard::getFocus()) handleKey(*Keyboard::getFocus(), event.key.keysym.sym);
                break;
        }
    }

    void handleWindow(int change) {
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
            // Hiding and minimising may both be reported for one change. The flag lets just the
            // first through, and likewise ignores the window being shown at the start.
            if (!std::exchange(inBackground_, true)) lifecycle::enterBackground(application_);
        } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                   change == SDL_WINDOWEVENT_SHOWN) {
            if (std::exchange(inBackground_, false)) lifecycle::enterForeground(application_);
        }
    }

    void handleButton(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vec2 location = window_.toWorld(button.x, button.y);
        // A release counts anywhere, so a drag that leaves the visible area still ends. A press
        // has to start inside it.
        if (button.state == SDL_RELEASED) {
            director_.touchEnded(location);
        } else if (director_.getVisibleRect().contains(location)) {
            director_.touchBegan(location);
        }
    }

    static void handleKey(TextReceiver& receiver, SDL_Keycode key) {
        if (key == SDLK_BACKSPACE) receiver.deleteBackward();
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) receiver.pressEnter();
    }

    // The order of these members matters: the window is built from the director's view, and the
    // first deadline from the last frame's time.
    Director& director_ = *Director::getInstance();
    Application& application_;
    DesktopWindow window_;
    Stopwatch::time_point lastFrame_ = Stopwatch::now();
    Stopwatch::time_point nextFrame_ = lastFrame_;
    bool inBackground_ = false;
    bool closed_ = false;
};

struct ShutDownOnLeaving {
    ~ShutDownOnLeaving() { lifecycle::shutDown(); }
};

}  // namespace

void runInWindow(Application& application, std::optional<PixelSize> size) {
    const Display display;
    // Declared after the display and before the loop, so on leaving the window closes first, then
    // the engine shuts down, then the display goes. A failed launch is shut down too.
    const ShutDownOnLeaving shutDown;
    if (!lifecycle::launch(application) || !Director::getInstance()->getView()) {
        throw std::runtime_error("The application could not be launched.");
    }
    WindowLoop(application, size).run();
}

}  // namespace engine
