#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// Offers a touch to a scene's listeners, topmost first, and tells those that claimed it how it goes on.
class TouchDispatcher {
public:
    void begin(Node& scene, Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

private:
    /// Owns both, so that a handler may remove its node or replace its listener.
    struct Claim {
        RefPtr<Node> node;
        std::shared_ptr<const TouchListener> listener;
    };

    static void collectListeners(Node& node, Vec2 location, std::vector<Claim>& bottomFirst);
    void moveFinger(Vec2 location);

    Touch touch_;
    std::vector<Claim> claims_;
};

}  // namespace engine
