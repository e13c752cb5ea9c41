#pragma once

#include <map>
#include <string_view>

#include "uikit/FadesChildren.h"
#include "uikit/Label.h"

namespace kv {

/// A button whose children grow with it while it is pressed, fade with it, and turn grey when it is disabled.
/// A child's place at rest is the one that it had when it was first pressed.
class Button : public FadesChildren<engine::Button> {
public:
    static Button* create(std::string_view normal = {}, std::string_view selected = {}, std::string_view disabled = {});

    virtual void setTitleText(std::string_view text);
    /// Null before the first `setTitleText`.
    Label* getTitleLabel() const { return titleLabel_; }

    void setContentSize(Size size) override;
    void setEnabled(bool enabled) override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    struct Pose {
        Vec2 position;
        float scale;
    };

    struct Poses {
        Pose original;
        Pose pressed;
    };

    Poses posesOf(const Node& child) const;
    /// Null for a child that has never been pressed.
    const Poses* recordedPoses(const Node& child) const;
    static void animate(Node& child, Pose from, Pose to);

    Label* titleLabel_ = nullptr;
    std::map<std::uint64_t, Poses> poses_;  // by the child's serial
};

}  // namespace kv
