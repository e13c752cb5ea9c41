/*
 * Plays a node's actions from a list that callbacks may add to or stop entries of during the walk.
 * Stopping only marks an entry, and marked entries are erased once no walk is under way. The frame
 * number stored with an entry holds it back until the next frame, even if the walk reaches it now.
 */
#include "engine/action/ActionRunner.h"

namespace engine {
namespace {

unsigned long currentFrame = 0;

}  // namespace

void ActionRunner::run(Node& target, ActionPtr action, int tag) {
    if (action) entries_.push_back({std::move(action), {target}, tag, currentFrame});
}

void ActionRunner::stopTagged(int tag) {
    for (Entry& entry : entries_) entry.playback.stopped |= entry.tag == tag;
    dropStopped();
}

void ActionRunner::stopAll() {
    for (Entry& entry : entries_) entry.playback.stopped = true;
    dropStopped();
}

void ActionRunner::beginFrame() {
    ++currentFrame;
}

void ActionRunner::advance(float seconds) {
    advancing_ = true;
    for (Entry& entry : entries_) {
        if (entry.playback.stopped || entry.startFrame == currentFrame) continue;
        if (entry.action->advance(entry.playback, seconds)) entry.playback.stopped = true;
    }
    advancing_ = false;
    dropStopped();
}

void ActionRunner::dropStopped() {
    // Erasing during the walk could destroy an action whose own callback is still running.
    if (!advancing_) entries_.remove_if([](const Entry& entry) { return entry.playback.stopped; });
}

}  // namespace engine
