#pragma once

#include <map>
#include <memory>

#include "engine/audio/LoopStream.h"

struct Mix_Chunk;

namespace engine {

/// The open audio device: any number of effects over one loop. Private to Audio.
class Mixer {
public:
    /// Null, after a line in the log, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// The samples must outlive the mixer.
    void playOnce(const Samples& samples, float volume);
    void playLoop(std::unique_ptr<LoopStream> loop);
    void stopAll();

private:
    std::map<const Samples*, Mix_Chunk*> chunks_;
    std::unique_ptr<LoopStream> loop_;
};

}  // namespace engine
