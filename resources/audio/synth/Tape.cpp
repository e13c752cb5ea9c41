/*
 * Mixes voices into one buffer of stereo samples, adds the sound of a room, sets the level and
 * writes the result out. Frame f keeps its left sample at 2f and its right one at 2f + 1. Add the
 * voices first, then the reverb, then master: each step works on what the buffer holds at that
 * time.
 */
#include "Tape.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace synth {
namespace {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// A ring of past samples, from which the room's two kinds of filter are made.
class Delay {
public:
    explicit Delay(std::size_t frames) : past_(frames) {}

    /// Repeats the input, softer and duller each time.
    float echo(float input) {
        // The slot about to be overwritten holds the oldest sample, so the delay is the ring's
        // full length.
        const float heard = past_[next_];
        dulled_ += 0.6f * (heard - dulled_);
        // The factor must stay below 1, or the echoes would never die away.
        push(input + 0.84f * dulled_);
        return heard;
    }

    /// Smears the input in time without colouring it.
    float diffuse(float input) {
        // Both steps must use the same factor, 0.5, for all frequencies to pass equally loud.
        const float output = past_[next_] - 0.5f * input;
        push(input + 0.5f * output);
        return output;
    }

private:
    void push(float sample) {
        past_[next_] = sample;
        next_ = (next_ + 1) % past_.size();
    }

    std::vector<float> past_;
    std::size_t next_ = 0;
    float dulled_ = 0;
};

}  // namespace

Tape::Tape(double seconds, Kind kind) : kind_(kind), samples_(2 * framesIn(seconds)) {}

Tape& Tape::add(double start, const Voice& voice, double gain, double pan) {
    constexpr double kAttack = 0.001, kRelease = 0.01;  // No voice may start or stop with a click.
    // The squares of the two sides add up to the gain squared, so a voice keeps its power wherever
    // it is panned. In the centre each side gets about 0.71 of the gain.
    const double left = gain * std::sqrt((1 - pan) / 2), right = gain * std::sqrt((1 + pan) / 2);
    const std::size_t first = framesIn(start), length = framesIn(voice.seconds);
    // A one-shot cuts a voice at the end of the tape; a loop carries on and wraps round to the
    // start.
    for (std::size_t i = 0; i < length && (kind_ == Kind::Loop || first + i < frameCount()); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Asks for each sample once and in order, as voices with state require.
        const double sample = voice.wave(time) * std::min({1.0, time / kAttack, (voice.seconds - time) / kRelease});
        const std::size_t frame = (first + i) % frameCount();
        samples_[2 * frame] += static_cast<float>(sample * left);
        samples_[2 * frame + 1] += static_cast<float>(sample * right);
    }
    return *this;
}

std::vector<float> Tape::reverberation(std::size_t channel) const {
    const std::size_t spread = 37 * channel;  // The two ears hear different walls.
    std::vector<Delay> walls, diffusers;
    for (std::size_t frames : {1433, 1601, 1867, 2053, 2251, 2399}) walls.emplace_back(frames + spread);
    for (std::size_t frames : {557, 347, 113}) diffusers.emplace_back(frames + spread);

    // A loop begins in a room that still rings with its ending.
    const std::size_t leadIn = kind_ == Kind::Loop ? std::min(framesIn(4), frameCount()) : 0;
    std::vector<float> wet(frameCount());
    // For a loop of 10 seconds this starts at second 6. What the lead-in writes is overwritten
    // when the main pass reaches the same frames, by then with the room fully ringing. A one-shot
    // has no lead-in and starts in silence.
    for (std::size_t i = frameCount() - leadIn; i < 2 * frameCount(); ++i) {
        const std::size_t frame = i % frameCount();
        float sum = 0;
        for (Delay& wall : walls) sum += wall.echo(samples_[2 * frame + channel]);
        for (Delay& diffuser : diffusers) sum = diffuser.diffuse(sum);
        wet[frame] = sum / static_cast<float>(walls.size());
    }
    return wet;
}

Tape& Tape::addReverb(double amount) {
    for (std::size_t channel : {0, 1}) {
        // The whole channel is computed before any of it is mixed in, so the reverb never feeds on
        // itself.
        const std::vector<float> wet = reverberation(channel);
        for (std::size_t i = 0; i < wet.size(); ++i) samples_[2 * i + channel] += static_cast<float>(amount * wet[i]);
    }
    return *this;
}

Tape& Tape::master(double decibels) {
    // The projection only compares by size and max returns the sample with its sign, hence the
    // outer abs. The tape must hold some sound, because the peak is a divisor.
    const float peak = std::abs(std::ranges::max(samples_, {}, [](float sample) { return std::abs(sample); }));
    const double gain = std::pow(10, decibels / 20) / peak;
    // The fade takes the last fifth of the tape.
    const double fadeLength = 0.2 * static_cast<double>(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double fade = std::min(1.0, static_cast<double>(samples_.size() - i) / fadeLength);
        samples_[i] *= static_cast<float>(kind_ == Kind::Loop ? gain : gain * fade);
    }
    return *this;
}

bool Tape::save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples_.data()), std::ssize(samples_) * std::streamsize{sizeof(float)});
    // Flushing first brings out write errors that buffering would still hide.
    return out.flush().good();
}

}  // namespace synth
