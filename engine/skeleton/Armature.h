#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Mix.h"
#include "engine/render/Commands.h"
#include "engine/render/Texture.h"

/// What a skeleton file describes (see README.md). Displays share it and never change it.
namespace engine::skeleton {

enum class Ease { Linear, In, Out, Smooth, Overshoot, Jump };

/// How far a value has come when `progress` (0 to 1) of the time between two keys has passed.
float eased(Ease ease, float progress);

/// The key frames of one property of one bone, in order of time.
template <class Value>
struct Track {
    struct Key {
        float time;
        Value value;
        Ease arrival;
    };
    std::vector<Key> keys;

    /// A track without keys leaves the property at `rest`.
    Value at(float time, Value rest) const {
        if (keys.empty()) return rest;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return mix(last.value, next->value, eased(next->arrival, (time - last.time) / (next->time - last.time)));
    }
};

/// A bone's state, relative to its parent.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    float opacity = 1;
};

/// What an animation does to one bone.
struct Motion {
    Track<Vec2> position;
    Track<float> rotation;
    Track<Vec2> scale;
    Track<Color> color;
    Track<float> opacity;

    Pose at(float time, const Pose& rest) const;
};

/// A picture of the atlas, carried by a bone.
struct Slot {
    TexturePtr picture;
    Rect bounds;  ///< In the bone's space.
    Blend blend = Blend::Normal;
    int copies = 1;  ///< Spread evenly around the origin of the bone's parent.
};

struct Bone {
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    Pose rest;
    std::optional<Slot> slot;
};

struct Animation {
    float duration = 0;
    int playCount = 1;
    std::vector<Motion> motions;  ///< One for each bone.
};

struct Armature {
    std::vector<Bone> bones;  ///< In drawing order.
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine::skeleton
