/*
 * Plays effects from memory and loops from the file, through a mixer that is opened at the first
 * sound. An effect is decoded once, either ahead of time on another thread or at its first play,
 * and is then kept until shutdown. Names that fail are remembered and not tried again by play.
 * Once silent, whether through shutdown or for want of a device, the object stays so.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kSameInstant(10);
constexpr double kLongestPreloadSeconds = 8;
constexpr double kAnyLength = std::numeric_limits<double>::infinity();

/// Empty for a file that is damaged or too long.
Samples decodeWhole(const std::string& path, double longestSeconds) {
    const auto decoder = AudioDecoder::open(path);
    // An unknown duration counts as 0 and so passes the limit.
    if (!decoder || decoder->duration().value_or(0) > longestSeconds) return {};
    Samples samples;
    while (decoder->decodeMore(samples)) continue;
    if (decoder->failed()) return {};
    samples.shrink_to_fit();
    return samples;
}

std::string pathOf(const std::string& name) {
    return FileUtils::getInstance()->fullPath(name);
}

}  // namespace

Audio* Audio::getInstance() {
    static Immortal<Audio> instance;
    // A static's initialiser runs once, so the handler is registered once however often this is
    // called.
    [[maybe_unused]] static const int registered = std::atexit([] { instance->shutdown(); });
    return instance.get();
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::preload(const std::string& name) {
    if (silent_ || preloading_.contains(name) || effects_.contains(name)) return;
    const std::string path = pathOf(name);
    if (path.empty()) return reportUnplayable(name);
    // The task gets copies of its arguments and touches no member, so nothing here needs a lock.
    preloading_[name] = std::async(std::launch::async, decodeWhole, path, kLongestPreloadSeconds);
}

void Audio::play(const std::string& name, bool loop, float volume) {
    if (!enabled_) return;
    // Told before the checks below, so it also hears of sounds that turn out to be unplayable.
    if (observer_) observer_(name, loop);
    if (unplayable_.contains(name) || !openDevice()) return;

    volume = std::clamp(volume, 0.0F, 1.0F);
    if (loop) {
        playLoop(name, volume);
    } else {
        playOnce(name, volume);
    }
}

void Audio::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && mixer_) mixer_->stopAll();
}

void Audio::shutdown() {
    silent_ = true;
    // The mixer's chunks point into the samples in effects_, so it has to go before they do.
    mixer_.reset();
    // A future from std::async waits in its destructor, so this blocks until running decodes are
    // done.
    preloading_.clear();
    effects_.clear();
}

bool Audio::openDevice() {
    if (!mixer_ && !silent_) mixer_ = Mixer::open();
    if (!mixer_) shutdown();
    return !silent_;
}

void Audio::playOnce(const std::string& name, float volume) {
    // The mixer knows an effect by the address of its samples; a std::map keeps that address
    // stable as others are added.
    Samples& samples = effects_[name];
    // Waits if the decode is still running. A file too long to preload comes back empty and is
    // decoded in full below.
    if (auto preloaded = preloading_.extract(name)) samples = preloaded.mapped().get();
    if (samples.empty()) samples = decodeWhole(pathOf(name), kAnyLength);
    if (samples.empty()) return reportUnplayable(name);

    // Copies that start together only add up to a louder one, which clips.
    Clock::TimePoint& lastStart = lastStarts_[name];
    // A dropped copy does not move the last start: of plays at 0, 6 and 12 ms, the first and third
    // are heard.
    if (std::chrono::abs(Clock::now() - lastStart) < kSameInstant) return;
    lastStart = Clock::now();
    mixer_->playOnce(samples, volume);
}

void Audio::playLoop(const std::string& name, float volume) {
    auto loop = std::make_unique<LoopStream>(pathOf(name), volume);
    // Checked before the mixer is touched, so a bad file leaves the current loop playing.
    if (!loop->isPlayable()) return reportUnplayable(name);
    mixer_->playLoop(std::move(loop));
}

void Audio::reportUnplayable(const std::string& name) {
    if (unplayable_.insert(name).second) logError("Cannot play the sound " + name);
}

}  // namespace engine
