/*
 * Builds instant effects and the containers that play other actions in order, side by side or
 * without end. They share one convention: an empty answer from `advance` means still running, and
 * a number is the time left over, which containers pass on so that the next step starts within the
 * same frame. A child's callback may stop the whole run, so the containers check the playback's
 * flag after advancing a child and then touch no further one.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        effect_(playback.target);
        // An effect uses no time, so all of it is left for the next step.
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        // `current_` outlives the call, so an unfinished step goes on in the next frame. If 0.05 s
        // arrive and the first step needs only 0.02 s more, the second gets 0.03 s at once.
        for (; current_ < steps_.size(); ++current_) {
            const auto leftOver = steps_[current_]->advance(playback, seconds);
            if (!leftOver || playback.stopped) return std::nullopt;
            seconds = *leftOver;
        }
        // Rewinds, so that the sequence can be played again, for instance by `RepeatForever`.
        current_ = 0;
        return seconds;
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> tracks) : tracks_(std::move(tracks)), ended_(tracks_.size()) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        // Leftovers of 0.01 s and 0.004 s in one frame give 0.004 s, that of the track that ended
        // last. Without tracks the full time comes back.
        std::optional<float> unused = seconds;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            // A finished action is ready to play again, so advancing it here would restart it.
            if (ended_[i]) continue;
            const auto leftOver = tracks_[i]->advance(playback, seconds);
            if (playback.stopped) return std::nullopt;
            ended_[i] = leftOver.has_value();
            unused = std::min(unused, leftOver);  // "still running" is less than any time
        }
        if (unused) ended_.assign(tracks_.size(), false);
        return unused;
    }

private:
    std::vector<ActionPtr> tracks_;
    std::vector<bool> ended_;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(ActionPtr action) : action_(std::move(action)) {}

    std::optional<float> advance(Playback& playback, float seconds) override {
        // A round of 0.02 s in a frame of 0.05 s plays twice, and the third round starts with the
        // remaining 0.01 s.
        while (!playback.stopped) {
            const auto leftOver = action_->advance(playback, seconds);
            // A round that takes no time plays once a frame.
            if (!leftOver || *leftOver >= seconds) break;
            seconds = *leftOver;
        }
        return std::nullopt;
    }

private:
    ActionPtr action_;
};

}  // namespace

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> tracks) {
    return std::make_unique<Spawn>(std::move(tracks));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine
