#pragma once

#include "engine/scene/Layers.h"
#include "uikit/Engine.h"

namespace kv {

/// A node filled with a background colour, transparent at first, and anchored at its centre.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    void setContentSize(Size size) override;
    void setOpacity(std::uint8_t opacity) override;
    virtual void setBackgroundColor(Color backgroundColor);
    Color getBackgroundColor() const { return colorLayer_->getColor(); }

private:
    engine::ColorLayer* colorLayer_ = nullptr;
};

}  // namespace kv
