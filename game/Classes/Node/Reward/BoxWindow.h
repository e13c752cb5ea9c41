#pragma once

#include "uikit/Armatures.h"
#include "uikit/Window.h"

/// A dialog in which a gift box opens and shows the gems that it held, with a button to collect them.
class BoxWindow : public Window {
public:
    /// The boxes' animations.
    static SkeletonFactory* getSkeletonFactory();

protected:
    using Window::init;
    bool init(std::string_view title, Callback onCollect);

    /// Where an open box stands on the panel.
    Vec2 boxPosition() const { return {bgSprite_->width() / 2, 248}; }
    /// Plays a box's opening while it flies there.
    void openBox(std::string_view animation, Vec2 from, Callback onOpen);
    void showGems(int gems);

private:
    engine::Label* amountLabel_ = nullptr;
    kv::Button* collectButton_ = nullptr;
    ArmatureDisplay* boxArmature_ = nullptr;
};
