#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

/// One note or noise. `wave` is asked for each sample in turn, with the seconds since the note began.
struct Voice {
    double seconds;
    std::function<double(double)> wave;
};

/// A stereo recording that voices are mixed onto.
class Tape {
public:
    /// On a loop, whatever rings past the end is heard at the start, so the two meet without a seam.
    enum class Kind { OneShot, Loop };

    explicit Tape(double seconds, Kind kind = Kind::OneShot);

    /// `pan` runs from -1 (left) to 1 (right).
    Tape& add(double start, const Voice& voice, double gain = 1, double pan = 0);
    Tape& addReverb(double amount);
    /// Brings the loudest sample to `decibels` below full scale, and ends a one-shot in silence.
    Tape& master(double decibels);

    /// Writes raw 32-bit float samples, left and right in turn.
    bool save(const std::filesystem::path& file) const;

private:
    std::size_t frameCount() const { return samples_.size() / 2; }
    std::vector<float> reverberation(std::size_t channel) const;

    Kind kind_;
    std::vector<float> samples_;
};

}  // namespace synth
