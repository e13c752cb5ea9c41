/*
 * Turns touches into a look and into reports to one handler. The listener set in the constructor
 * feeds touchBegan, setPressed and touchFinished; setPressed and setEnabled call the
 * onPressStateChanged hooks, which choose the look that draw shows. On a touch, the look is
 * updated before the handler is told, so the handler finds the button in its new state.
 */
#include "engine/ui/Button.h"

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Button::Button() {
    setAnchorPoint(kCenter);
    setTouchListener({
        .began = [this](Touch& touch) { return touchBegan(touch.location); },
        .moved =
            [this](Touch& touch) {
                setPressed(containsWorldPoint(touch.location));
                report(TouchPhase::Moved);
            },
        .ended = [this](Touch& touch) { touchFinished(containsWorldPoint(touch.location)); },
        .cancelled = [this](Touch&) { touchFinished(false); },
        .swallows = true,
    });
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    return make<Button>(normal, pressed, disabled);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    // The pressed picture is loaded first because loadTextureNormal compares it with the normal
    // one.
    pressed_ = TextureCache::getInstance()->load(pressed);
    disabled_ = TextureCache::getInstance()->load(disabled);
    loadTextureNormal(normal);
    return true;
}

void Button::loadTextureNormal(std::string_view file) {
    // A pressed picture that is the old or the new normal one is dropped, so that the button grows
    // instead. The old one can be compared only before normal_ is replaced.
    if (pressed_ == normal_ || (pressed_ && pressed_->getName() == file)) pressed_ = nullptr;
    normal_ = TextureCache::getInstance()->load(file);
    // Goes past the override below, which would mark the size as given and stop later pictures
    // from setting it.
    if (normal_ && !sized_) Node::setContentSize(normal_->getNaturalSize());
}

void Button::setContentSize(Size size) {
    sized_ = true;
    Node::setContentSize(size);
}

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    isPressed_ = false;
    if (enabled) {
        onPressStateChangedToNormal();
    } else {
        onPressStateChangedToDisabled();
    }
}

void Button::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler) handler();
    });
}

bool Button::touchBegan(Vec2 location) {
    if (!enabled_ || !containsWorldPoint(location)) return false;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Button::touchFinished(bool onButton) {
    setPressed(false);
    // A button disabled in mid-touch still reports the end, but as Cancelled.
    report(onButton && enabled_ ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::setPressed(bool pressed) {
    if (!enabled_ || std::exchange(isPressed_, pressed) == pressed) return;
    if (pressed) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

// Runs a copy, since assigning handler_ would destroy the function being run.
void Button::report(TouchPhase phase) {
    // The handler may replace itself.
    if (const auto handler = handler_) handler(phase);
}

void Button::draw(Renderer& renderer, const Transform& toWorld) {
    Quad quad{
        .texture = normal_.get(), .toWorld = toWorld, .size = getContentSize(), .color = kWhite.faded(getOpacity())};
    if (look_ == Look::Pressed && pressed_) {
        quad.texture = pressed_.get();
    } else if (look_ == Look::Pressed) {
        // Scales by 1.1 about the middle: on a width of 100, the edges move from 0 and 100 to -5
        // and 105.
        quad.toWorld = toWorld * Transform::of(middle() * -kZoomScale, 0, {1 + kZoomScale, 1 + kZoomScale});
    } else if (look_ == Look::Disabled && disabled_) {
        quad.texture = disabled_.get();
    } else if (look_ == Look::Disabled) {
        quad.grey = true;
    }
    renderer.add(quad);
}

}  // namespace engine
