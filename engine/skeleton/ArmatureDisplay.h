#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

namespace skeleton {
struct Animation;
struct Armature;
}  // namespace skeleton

/// Shows an armature and plays its animations, while it is in the running scene, hidden or not.
///
/// It has no content size and draws around its position. Its opacity fades the whole armature.
class ArmatureDisplay : public Node {
public:
    /// Play counts besides the plain numbers.
    static constexpr int kStoredCount = -1;
    static constexpr int kForever = 0;

    /// Use `SkeletonFactory::buildDisplay`.
    ArmatureDisplay(std::string armatureName, std::shared_ptr<const skeleton::Armature> armature);

    /// Starts an animation from its beginning, in place of the one playing. An unknown name is logged and changes
    /// nothing.
    void play(std::string_view animationName, int playCount);

    /// Called whenever an animation ends its last play; the display then holds that pose. It replaces the earlier
    /// callback, and an empty one removes it. The callback may do either, play again or remove the display.
    void onComplete(std::function<void()> callback);

    /// The one played last; empty before the first.
    std::string_view getAnimationName() const { return animationName_; }
    bool isPlaying() const { return playing_; }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// A bone with everything that it takes from its ancestors.
    struct PlacedBone {
        Transform toWorld;
        Color color;
    };

    void complete();

    std::string armatureName_;
    std::shared_ptr<const skeleton::Armature> armature_;
    std::vector<PlacedBone> placed_;  // kept, so that drawing allocates nothing

    std::string_view animationName_;
    const skeleton::Animation* animation_ = nullptr;
    int playCount_ = kForever;
    double elapsed_ = 0;
    bool playing_ = false;
    std::shared_ptr<const std::function<void()>> onComplete_;
};

}  // namespace engine
