#pragma once

#include <list>

#include "engine/action/Action.h"

namespace engine {

/// The actions of one node. They may be started and stopped from inside one another.
class ActionRunner {
public:
    static constexpr int kNoTag = -1;

    void run(Node& target, ActionPtr action, int tag);
    void stopTagged(int tag);
    void stopAll();
    bool isIdle() const { return entries_.empty(); }

    /// Opens a frame for all runners: what is started from now on first plays in the next one.
    static void beginFrame();
    void advance(float seconds);

private:
    struct Entry {
        ActionPtr action;
        Playback playback;
        int tag;
        unsigned long startFrame;
    };

    void dropStopped();

    std::list<Entry> entries_;
    bool advancing_ = false;
};

}  // namespace engine
