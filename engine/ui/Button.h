#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// `Ended` is a lift on the button; a lift anywhere else is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// An image button, anchored at its centre. It swallows the touches that land on it, with or without a picture.
///
/// It has its normal picture's natural size until it is given one to stretch its pictures to. Without a pressed
/// picture of its own it grows while pressed; without a disabled one it turns grey.
class Button : public Node {
public:
    /// How much a pressed button grows.
    static constexpr float kZoomScale = 0.1f;

    Button();

    /// Empty names mean no picture; so does a file that cannot be loaded, which is logged.
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    using Node::init;
    bool init(std::string_view normal, std::string_view pressed, std::string_view disabled);

    void loadTextureNormal(std::string_view file);
    const TexturePtr& getTextureNormal() const { return normal_; }
    void setContentSize(Size size) override;

    /// Touches pass through a disabled button.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// A button has one handler: either call replaces it, and may be made from inside it.
    void onTouch(std::function<void(TouchPhase)> handler) { handler_ = std::move(handler); }
    void onTap(std::function<void()> handler);

protected:
    // Each switches the picture. An override calls the base first.
    virtual void onPressStateChangedToNormal() { look_ = Look::Normal; }
    virtual void onPressStateChangedToPressed() { look_ = Look::Pressed; }
    virtual void onPressStateChangedToDisabled() { look_ = Look::Disabled; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    enum class Look { Normal, Pressed, Disabled };

    bool touchBegan(Vec2 location);
    void touchFinished(bool onButton);
    void setPressed(bool pressed);
    void report(TouchPhase phase);

    TexturePtr normal_, pressed_, disabled_;
    std::function<void(TouchPhase)> handler_;
    Look look_ = Look::Normal;
    bool enabled_ = true;
    bool isPressed_ = false;
    bool sized_ = false;
};

}  // namespace engine
