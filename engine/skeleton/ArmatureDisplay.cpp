/*
 * Plays one animation of a shared armature and draws its bones. Starting an animation turns
 * updating on; each update adds time until the last play is over, then updating stops and the
 * callback runs. Drawing reads that time and places the bones from scratch, in the armature's
 * order. The animation and its name are borrowed from the armature, which the display holds on to.
 */
#include "engine/skeleton/ArmatureDisplay.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Armature.h"

namespace engine {
namespace {

/// Frame times that add up to a duration on paper may fall short of it by this much.
constexpr double kRoundingError = 1e-5;

void drawSlot(Renderer& renderer, const skeleton::Slot& slot, const Transform& parentToWorld,
              const Transform& boneToParent, Color color) {
    const Transform pictureToParent = boneToParent * Transform{.origin = slot.bounds.origin};
    for (int copy = 0; copy < slot.copies; ++copy) {
        // Applied after the bone's own transform, so the copies circle the parent's origin: 3
        // copies turn by 0, 120 and 240 degrees.
        const Transform turn = Transform::of({}, 360.f * copy / slot.copies, {1, 1});
        renderer.add(Quad{.texture = slot.picture.get(),
                          .toWorld = parentToWorld * turn * pictureToParent,
                          .size = slot.bounds.size,
                          .color = color,
                          .blend = slot.blend});
    }
}

}  // namespace

// placed_ is sized through the member, as the parameter has been moved from by then, so armature_
// must stay declared before placed_.
ArmatureDisplay::ArmatureDisplay(std::string armatureName, std::shared_ptr<const skeleton::Armature> armature)
    : armatureName_(std::move(armatureName)), armature_(std::move(armature)), placed_(armature_->bones.size()) {}

void ArmatureDisplay::play(std::string_view animationName, int playCount) {
    const auto found = armature_->animations.find(animationName);
    if (found == armature_->animations.end()) {
        logError("The armature " + armatureName_ + " has no animation " + std::string(animationName));
        return;
    }
    // Views the map's key and not the argument, whose text may be gone after the call.
    animationName_ = found->first;
    animation_ = &found->second;
    playCount_ = playCount < 0 ? animation_->playCount : playCount;
    elapsed_ = 0;
    playing_ = true;
    setUpdating(true);
}

void ArmatureDisplay::onComplete(std::function<void()> callback) {
    onComplete_ = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

void ArmatureDisplay::update(float seconds) {
    elapsed_ += seconds;
    // kForever is 0, so without the first test an endless animation would complete at once.
    if (playCount_ != kForever && elapsed_ + kRoundingError >= animation_->duration * playCount_) complete();
}

void ArmatureDisplay::complete() {
    // Cleared before the callback runs, so that an animation started in it keeps playing.
    playing_ = false;
    setUpdating(false);
    // The callback may replace itself, so hold on to it.
    if (const auto callback = onComplete_) (*callback)();
}

void ArmatureDisplay::draw(Renderer& renderer, const Transform& toWorld) {
    const float duration = animation_ ? animation_->duration : 0;
    // Once ended, the time is the duration itself, because fmod would wrap to the first pose: 1.5
    // s into an animation of 0.5 s gives 0.
    const float time = playing_ ? static_cast<float>(std::fmod(elapsed_, duration)) : duration;
    const PlacedBone root{toWorld, kWhite.faded(getOpacity())};

    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const skeleton::Bone& bone = armature_->bones[i];
        const skeleton::Pose pose = animation_ ? animation_->motions[i].at(time, bone.rest) : bone.rest;
        // Parents come earlier in the list, so this placement already belongs to the current
        // frame.
        const PlacedBone& parent = bone.parent ? placed_[*bone.parent] : root;
        const Transform toParent = Transform::of(pose.position, pose.rotation, pose.scale);
        placed_[i] = {parent.toWorld * toParent, parent.color * mix(pose.color.faded(0), pose.color, pose.opacity)};
        if (bone.slot) drawSlot(renderer, *bone.slot, parent.toWorld, toParent, placed_[i].color);
    }
}

}  // namespace engine
