#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only the left part shows. It starts empty.
class LoadingBar : public Sprite {
public:
    float getPercent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float percent_ = 0;
};

}  // namespace engine
