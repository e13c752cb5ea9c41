/*
 * Makes the voices that sounds are mixed from, and turns note names into frequencies. Each maker
 * returns a length and a function of time, built from sines or filtered noise and shaped by
 * envelopes. The sliding tone and the noises keep state between samples, so their functions must
 * be asked once for each sample, in order from the start.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>

namespace synth {
namespace {

double sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// Falls from 1 to a hundredth in `seconds`.
double decay(double time, double seconds) {
    return std::exp(-4.6 * time / seconds);
}

// Given the time that is left instead of the time passed, it works as a fade-out.
double ramp(double time, double seconds) {
    return std::clamp(time / seconds, 0.0, 1.0);
}

/// White noise through a band-pass filter whose centre slides.
auto sweptNoise(double fromHertz, double toHertz, double seconds) {
    // The generator has its default seed, so the noise is the same on each run.
    return [=, random = std::minstd_rand(), low = 0.0, band = 0.0](double time) mutable {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The centre moves by equal ratios in equal times: from 250 to 1000 Hz it passes 500
        // halfway. Since sine counts in cycles, the last division by 2 leaves pi times frequency
        // over sample rate.
        const double tuning = 2 * sine(fromHertz * std::pow(toHertz / fromHertz, time / seconds) / kSampleRate / 2);
        low += tuning * band;
        // Uses the low value just updated. The 0.6 damps the resonance; less would make the noise
        // narrower and more like a whistle.
        band += tuning * (white - low - 0.6 * band);
        return band;
    };
}

}  // namespace

double pitch(std::string_view note) {
    // A letter's place in the string is its number of semitones above C: E is 4, F is 5, A is 9.
    const auto step = static_cast<int>(std::string_view("C D EF G A B").find(note.front()));
    // Counts from A4, hence the 9. "F#5" gives 12 + 5 + 1 - 9 = 9 semitones, about 740 Hz. The
    // octave must be a single digit.
    const int semitones = 12 * (note.back() - '4') + step + (note[1] == '#') - 9;
    return 440 * std::exp2(semitones / 12.0);
}

std::vector<double> pitches(std::string_view notes) {
    std::vector<double> result;
    std::istringstream words{std::string(notes)};
    for (std::string note; words >> note;) result.push_back(pitch(note));
    return result;
}

Voice bell(double hertz, double seconds) {
    return {seconds, [=](double t) {
                // The octave decays twice over, so the tone grows purer as it rings.
                const double ring = sine(hertz * t) + 0.25 * sine(2 * hertz * t) * decay(t, seconds);
                return ring * decay(t, seconds) + 0.12 * sine(4.01 * hertz * t) * decay(t, seconds / 5);
            }};
}

Voice marimba(double hertz, double seconds) {
    return {seconds, [=](double t) {
                return sine(hertz * t) * decay(t, seconds) + 0.3 * sine(4 * hertz * t) * decay(t, seconds / 6);
            }};
}

Voice electricPiano(double hertz, double seconds) {
    return {seconds, [=](double t) {
                const double brightness = 0.08 + 0.2 * decay(t, 1.2);
                // The decay does not depend on the note's length; a short note is ended by the
                // last ramp.
                const double envelope = ramp(t, 0.005) * decay(t, 3.5) * ramp(seconds - t, 0.15);
                return sine(hertz * t + brightness * sine(hertz * t)) * envelope;
            }};
}

Voice pad(double hertz, double seconds) {
    constexpr double kSwell = 0.7;
    // The extra length lets one pad fade while the next swells, so chords laid end to end join
    // without a gap.
    return {seconds + kSwell, [=](double t) {
                const double chorus = sine(0.998 * hertz * t) + 0.6 * sine(1.003 * hertz * t);
                return (chorus + 0.3 * sine(2.002 * hertz * t)) * ramp(t, kSwell) * ramp(seconds + kSwell - t, kSwell);
            }};
}

Voice bass(double hertz, double seconds) {
    return {seconds, [=](double t) {
                // The overtones carry the line on a speaker too small for the note itself.
                const double tone = sine(hertz * t) + 0.45 * sine(2 * hertz * t) + 0.15 * sine(3 * hertz * t);
                return tone * ramp(t, 0.01) * decay(t, 3) * ramp(seconds - t, 0.08);
            }};
}

Voice blip(double fromHertz, double toHertz, double seconds) {
    return {seconds, [=, cycles = 0.0](double t) mutable {
                // Adds up the phase sample by sample, because multiplying a changing frequency by
                // the time would give the wrong pitch.
                cycles += std::lerp(toHertz, fromHertz, decay(t, seconds / 2)) / kSampleRate;
                return sine(cycles) * decay(t, seconds);
            }};
}

Voice hit(double fromHertz, double toHertz, double seconds) {
    return {seconds, [=, noise = sweptNoise(fromHertz, toHertz, seconds)](double t) mutable {
                return noise(t) * decay(t, seconds);
            }};
}

Voice whoosh(double fromHertz, double toHertz, double seconds) {
    return {seconds, [=, noise = sweptNoise(fromHertz, toHertz, seconds)](double t) mutable {
                // Half a sine cycle over the whole length: silent at both ends, loudest in the
                // middle.
                return noise(t) * std::pow(sine(t / seconds / 2), 2);
            }};
}

}  // namespace synth
