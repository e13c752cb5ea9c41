/*
 * Renders the score table into a looping tape. For each bar, the play functions work out start
 * times from the bar's start and the quaver grid, and add their voices to the same tape. Drums
 * join in the fifth bar and the arpeggio in the ninth, so the loop grows fuller and falls back to
 * tune, chords and bass when it starts again. Reverb and levelling come after all the voices are
 * on the tape.
 */
#include "Music.h"

#include <array>
#include <sstream>
#include <string>

#include "Instruments.h"

namespace synth {
namespace {

// About 96 beats a minute. A beat is a whole number of AAC frames, so the encoder pads the loop with no silence.
constexpr double kBeat = 27.0 * 1024 / kSampleRate;
// About 2.51 seconds, so the whole score lasts about 40.
constexpr double kBar = 4 * kBeat;

// The root is for the bass. The chord needs four notes, because the arpeggio picks them by the
// indices 0 to 3.
struct Bar {
    const char* root;
    const char* chord;
    const char* tune;  ///< Eight quavers; a dot lets the last note ring.
};

// clang-format off
constexpr std::array<Bar, 16> kScore{{
    {"D2",  "F#3 A3 C#4 E4", "F#5 .   .   A5  .   .   E5  .  "},
    {"B1",  "F#3 A3 B3 D4",  "D5  .   .   .   .   B4  D5  E5 "},
    {"G2",  "F#3 A3 B3 D4",  "F#5 .   .   A5  .   .   B5  .  "},
    {"A2",  "E3 A3 C#4 E4",  "A5  .   E5  .   .   .   .   .  "},
    {"D2",  "F#3 A3 C#4 E4", "F#5 .   .   A5  .   .   E5  .  "},
    {"B1",  "F#3 A3 B3 D4",  "D5  .   .   .   .   B4  D5  F#5"},
    {"E2",  "G3 B3 D4 F#4",  "G5  .   .   F#5 .   .   D5  .  "},
    {"A2",  "G3 A3 C#4 E4",  "E5  .   .   .   .   .   F#5 A5 "},

    {"G2",  "G3 B3 D4 F#4",  "B5  .   .   A5  B5  .   D6  .  "},
    {"A2",  "A3 C#4 E4 F#4", "C#6 .   .   A5  .   .   E5  .  "},
    {"F#2", "A3 C#4 E4 F#4", "A5  .   .   F#5 A5  .   C#6 .  "},
    {"B1",  "A3 B3 D4 F#4",  "B5  .   .   F#5 .   .   D5  .  "},
    {"E2",  "G3 B3 D4 F#4",  "E5  .   F#5 G5  .   .   B5  .  "},
    {"F#2", "F#3 A3 D4 E4",  "A5  .   .   F#5 .   .   D5  .  "},
    {"G2",  "G3 B3 D4 F#4",  "B4  .   D5  F#5 .   .   E5  D5 "},
    {"A2",  "G3 A3 D4 E4",   "E5  .   .   .   .   .   .   .  "},
}};
// clang-format on

/// When a quaver falls in its bar: the off-beats lean back a little.
double quaver(int index) {
    // The integer division finds the beat: quaver 2 falls on beat 1, and quaver 3 at 1.54 beats
    // instead of 1.5. Index 8 would be the start of the next bar.
    return (index / 2 + (index % 2) * 0.54) * kBeat;
}

void playTune(Tape& tape, double start, const Bar& bar) {
    std::istringstream notes(bar.tune);
    std::string note;
    for (int i = 0; notes >> note; ++i) {
        // The loop still counts the dot, so it takes up its quaver.
        if (note == ".") continue;
        tape.add(start + quaver(i), bell(pitch(note), 1.8), i % 2 ? 0.24 : 0.28, 0.1);
        // A soft echo of the note, one beat later and on the left.
        tape.add(start + quaver(i) + kBeat, marimba(pitch(note), 0.7), 0.05, -0.7);
    }
}

void playChord(Tape& tape, double start, const Bar& bar) {
    // The four notes spread from -0.45 to 0.45 and start 12 ms apart, like a strum. Each pad sits
    // on the side opposite its piano note.
    double strum = 0, pan = -0.45;
    for (double hertz : pitches(bar.chord)) {
        tape.add(start, pad(hertz, kBar), 0.03, -pan);
        tape.add(start + strum, electricPiano(hertz, quaver(3)), 0.1, pan);
        // Strikes the chord again on the fourth quaver; the two lengths together fill exactly one
        // bar.
        tape.add(start + strum + quaver(3), electricPiano(hertz, kBar - quaver(3)), 0.075, pan);
        strum += 0.012;
        pan += 0.3;
    }
}

void playArpeggio(Tape& tape, double start, const Bar& bar) {
    const std::vector<double> chord = pitches(bar.chord);
    int i = 0;
    for (std::size_t note : {0, 2, 1, 3, 0, 2, 3, 1}) {
        // Doubling the frequency lifts the pattern an octave above the chord.
        tape.add(start + quaver(i), marimba(2 * chord[note], 0.4), 0.08, i % 2 ? 0.6 : -0.6);
        ++i;
    }
}

void playBass(Tape& tape, double start, const Bar& bar) {
    const double root = pitch(bar.root);
    // Each bass note ends before the next begins: this one lasts 1.4 beats, and the second starts
    // at 1.54.
    tape.add(start, bass(root, 1.4 * kBeat), 0.24);
    tape.add(start + quaver(3), bass(root, 1.3 * kBeat), 0.19);
    tape.add(start + quaver(6), bass(2 * root, 0.8 * kBeat), 0.13);
}

void playDrums(Tape& tape, double start) {
    for (int i : {0, 4}) tape.add(start + quaver(i), blip(130, 52, 0.25), 0.26);
    for (int i : {2, 6}) tape.add(start + quaver(i), hit(2200, 1500, 0.09), 0.13, -0.15);
    // The off-beats are twice as loud as the beats.
    for (int i = 0; i < 8; ++i) tape.add(start + quaver(i), whoosh(6000, 7000, 0.05), i % 2 ? 0.028 : 0.014, 0.4);
}

}  // namespace

Tape music() {
    Tape tape(kScore.size() * kBar, Tape::Kind::Loop);
    for (std::size_t i = 0; i < kScore.size(); ++i) {
        // The first note waits a moment, so that the seam falls in the quiet before it.
        const double start = 0.06 + static_cast<double>(i) * kBar;
        playTune(tape, start, kScore[i]);
        playChord(tape, start, kScore[i]);
        playBass(tape, start, kScore[i]);
        if (i >= 4) playDrums(tape, start);
        if (i >= 8) playArpeggio(tape, start, kScore[i]);
    }
    // Mastering goes last, since the reverb changes the peak that it measures.
    return tape.addReverb(0.35).master(-11);
}

}  // namespace synth
