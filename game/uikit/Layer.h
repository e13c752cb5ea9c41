#pragma once

#include "engine/scene/Layers.h"
#include "uikit/FadesChildren.h"

namespace kv {

/// A node filled with a background colour, transparent at first, and anchored at its centre.
class Layer : public FadesChildren<Node> {
public:
    static Layer* create();
    bool init() override;

    void setContentSize(Size size) override;
    virtual void setBackgroundColor(Color backgroundColor);
    Color getBackgroundColor() const { return colorLayer_->getColor(); }

private:
    engine::ColorLayer* colorLayer_ = nullptr;
};

}  // namespace kv
