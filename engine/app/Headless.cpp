/*
 * Plays the engine by hand: touches and keystrokes go straight to the director and the keyboard's
 * focus, and step moves the clock and plays the frames. Tapping, dragging and typing all end in a
 * step, so a frame has been played on the input by the time they return. Drawing is separate and
 * moves no time.
 */
#include "engine/app/Headless.h"

#include <cmath>

#include "engine/app/Lifecycle.h"
#include "engine/base/Clock.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// A hidden node is left out with its whole subtree. The node adds itself from within the draw
// order, so children drawn beneath it come before it.
void collectShown(Node& node, std::vector<Node*>& shown) {
    if (node.isVisible())
        node.inDrawOrder([&] { shown.push_back(&node); }, [&](Node& child) { collectShown(child, shown); });
}

}  // namespace

Headless::Headless(PixelSize output) : output_(output) {
    // Freezes the clock at the present date; from here step moves it.
    Clock::set(Clock::now());
}

Headless::~Headless() {
    lifecycle::shutDown();
}

void Headless::step(int frames) {
    Director* director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        beforeFrame();
        const std::chrono::duration<float> interval(director->getAnimationInterval());
        // The clock moves before the frame is played, so code in the frame reads the new date.
        // Rounding up keeps the date from falling behind the frame's interval.
        Clock::set(Clock::now() + std::chrono::ceil<Clock::TimePoint::duration>(interval));
        director->playFrame(interval.count());
    }
}

void Headless::advance(float seconds) {
    // Keeps a float error from costing a whole frame: at 1/60 s a frame, half a second may divide
    // to 30.000002, which would round up to 31 steps instead of 30.
    constexpr float kRoundingError = 1e-3f;
    step(static_cast<int>(std::ceil(seconds / Director::getInstance()->getAnimationInterval() - kRoundingError)));
}

void Headless::tap(Vec2 location) {
    drag(location, location, 0);
}

void Headless::drag(Vec2 from, Vec2 to, int frames) {
    Director* director = Director::getInstance();
    director->touchBegan(from);
    step();
    // Counting from 1 makes the last move land on `to`. With no frames the loop and its division
    // are skipped, which is how a tap works.
    for (int i = 1; i <= frames; ++i) {
        director->touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    director->touchEnded(to);
    step();
}

void Headless::type(std::string_view utf8) {
    // The focus is looked up anew for each piece, since a key may move or drop it. Without a focus
    // the rest of the text is discarded.
    while (!utf8.empty() && Keyboard::getFocus()) {
        const std::string_view text = utf8.substr(0, utf8.find_first_of("\b\n"));
        if (!text.empty()) {
            Keyboard::getFocus()->insertText(text);
        } else if (utf8.front() == '\b') {
            Keyboard::getFocus()->deleteBackward();
        } else {
            Keyboard::getFocus()->pressEnter();
        }
        // A key takes one byte where the text before it is empty: "ab\n" goes in as "ab", then
        // enter.
        utf8.remove_prefix(std::max<std::size_t>(text.size(), 1));
    }
    step();
}

std::vector<Node*> Headless::shownNodes() {
    std::vector<Node*> shown;
    if (Scene* scene = Director::getInstance()->getRunningScene()) collectShown(*scene, shown);
    return shown;
}

void Headless::draw() {
    if (!canvas_) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, output_.width, output_.height, 32, SDL_PIXELFORMAT_RGB888),
                       SdlDeleter{});
        canvas_ = std::make_unique<Canvas>(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    Director::getInstance()->drawFrame(*canvas_);
    canvas_->present();
}

Image Headless::snapshot() {
    draw();
    return canvas_->readPixels();
}

}  // namespace engine
