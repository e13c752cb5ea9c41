#pragma once

#include <functional>

#include "uikit/FadesChildren.h"
#include "uikit/Layer.h"

namespace kv {

/// A layer that dims what lies below and takes every touch that lands on it. It has no size until it is given one.
class Mask : public FadesChildren<Node> {
public:
    static constexpr Color getDefaultBgColor() { return {0, 0, 0, 204}; }

    static Mask* create(Color color);
    bool init() override { return init(getDefaultBgColor()); }
    bool init(Color color);

    void setContentSize(Size size) override;
    void setColor(Color color) { bgLayer_->setBackgroundColor(color); }
    Color getColor() const { return bgLayer_->getBackgroundColor(); }

    /// Runs when a touch ends on the mask.
    virtual void setSwallowButtonAction(std::function<void()> swallowButtonAction);
    /// Touches pass through a disabled mask.
    void setEnabled(bool enabled) { swallowButton_->setEnabled(enabled); }
    bool getEnabled() const { return swallowButton_->isEnabled(); }

private:
    /// Fades the dimming, not what lies on it.
    bool fadesWithIt(const Node& child) const override { return &child == bgLayer_; }

    Layer* bgLayer_ = nullptr;
    engine::Button* swallowButton_ = nullptr;
};

}  // namespace kv
