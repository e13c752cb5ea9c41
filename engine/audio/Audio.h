#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Clock.h"
#include "engine/media/AudioDecoder.h"

namespace engine {

class Mixer;

/// Plays .mp3 and .m4a resources. The first sound opens the device; without one all is silent. A missing or damaged
/// file is logged once. Engine thread only.
class Audio {
public:
    using Observer = std::function<void(const std::string& name, bool loop)>;

    static Audio* getInstance();

    Audio();
    ~Audio();

    /// Decodes a short sound in the background, ready for its first `play`. A long one is left on the disk.
    void preload(const std::string& name);

    /// One sound loops at a time: a new loop takes the place of the last.
    void play(const std::string& name, bool loop = false, float volume = 1);

    /// Switching off stops every sound, and `play` does nothing until it is switched on again.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Is told of each sound played while switched on, whether or not there is a device to hear it.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    /// Closes the device for good: from now on nothing is decoded or heard. It also happens at exit.
    void shutdown();

private:
    bool openDevice();
    void playOnce(const std::string& name, float volume);
    void playLoop(const std::string& name, float volume);
    void reportUnplayable(const std::string& name);

    bool enabled_ = true;
    bool silent_ = false;
    Observer observer_;
    std::set<std::string> unplayable_;
    std::map<std::string, std::future<Samples>> preloading_;
    std::map<std::string, Samples> effects_;
    std::map<std::string, Clock::TimePoint> lastStarts_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
