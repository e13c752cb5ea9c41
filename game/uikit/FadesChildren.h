#pragma once

#include <cstdint>
#include <vector>

#include "uikit/Engine.h"

namespace kv {

/// A widget whose children fade with it, since the engine's opacity is not inherited.
template <class Base>
class FadesChildren : public Base {
public:
    void setOpacity(std::uint8_t opacity) override {
        Base::setOpacity(opacity);
        for (Node* child : fadingChildren()) child->setOpacity(opacity);
    }

protected:
    /// Every child, unless the widget names fewer.
    virtual std::vector<Node*> fadingChildren() const { return this->childrenOfType(); }
};

}  // namespace kv
