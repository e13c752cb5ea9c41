#pragma once

#include <cstdint>

#include "uikit/Engine.h"

namespace kv {

/// A widget whose children fade with it, since the engine's opacity is not inherited.
template <class Base>
class FadesChildren : public Base {
public:
    void setOpacity(std::uint8_t opacity) override {
        Base::setOpacity(opacity);
        for (const auto& child : this->getChildren()) {
            if (fadesWithIt(*child)) child->setOpacity(opacity);
        }
    }

protected:
    /// Every child, unless the widget names fewer.
    virtual bool fadesWithIt(const Node&) const { return true; }
};

}  // namespace kv
