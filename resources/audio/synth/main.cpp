// quorlix-synth SOUND FILE: writes one of the game's sounds as raw samples. The effects keep to the music's key.

#include <iostream>
#include <map>
#include <string_view>

#include "Instruments.h"
#include "Music.h"

namespace synth {
namespace {

using Instrument = Voice (*)(double hertz, double seconds);

// Times are in seconds: `step` lies between the starts of two notes and `ring` is the length of
// each, so notes overlap when `ring` is the longer.
struct Run {
    double start;
    double step;
    double ring;
    double gain;
};

/// Plays notes one after another, from side to side.
void playRun(Tape& tape, Instrument instrument, std::string_view notes, Run run) {
    double pan = 0.35;
    for (double hertz : pitches(notes)) {
        tape.add(run.start, instrument(hertz, run.ring), run.gain, pan);
        // The run was passed by value, so moving its start leaves the caller's alone.
        run.start += run.step;
        pan = -pan;
    }
}

Tape boom() {
    Tape tape(0.7);
    // A falling tone gives the thump and falling noise the blast; the bells sparkle on top.
    tape.add(0, blip(280, 75, 0.6)).add(0, hit(2600, 220, 0.65), 1.5);
    playRun(tape, bell, "A6 D6 F#6 B5", {.start = 0.04, .step = 0.04, .ring = 0.25, .gain = 0.12});
    // The wand sets off several at once, which must not clip together.
    return tape.addReverb(0.2).master(-8);
}

Tape click() {
    Tape tape(0.22);
    // The second note starts while the first still sounds and ends at 0.205 seconds, just within
    // the tape.
    tape.add(0, marimba(pitch("A5"), 0.09), 0.8).add(0.045, marimba(pitch("D6"), 0.16));
    return tape.master(-10);
}

Tape gameOver() {
    Tape tape(2.4);
    playRun(tape, electricPiano, "F#5 D5 C#5 A#4", {.start = 0, .step = 0.2, .ring = 0.32, .gain = 0.7});
    // Steps of only 0.02 seconds make this a rolled chord. Its last note ends at 2.31 seconds, so
    // a longer ring would need a longer tape.
    playRun(tape, electricPiano, "B2 F#3 D4 B4", {.start = 0.85, .step = 0.02, .ring = 1.4, .gain = 0.42});
    return tape.addReverb(0.35).master(-8);
}

Tape input() {
    Tape tape(0.08);
    tape.add(0, blip(900, 520, 0.06)).add(0, hit(3600, 2400, 0.015), 0.5);
    return tape.master(-12);
}

Tape magicWand() {
    Tape tape(1.5);
    tape.add(0, whoosh(1200, 6500, 0.7), 0.16);
    playRun(tape, bell, "D5 E5 F#5 A5 B5 D6 E6 F#6", {.start = 0, .step = 0.055, .ring = 0.5, .gain = 0.4});
    // Comes in over the end of the scale, whose last note starts at 0.385 seconds and rings until
    // 0.885.
    playRun(tape, bell, "D6 A6 D7", {.start = 0.48, .step = 0.03, .ring = 0.9, .gain = 0.32});
    return tape.addReverb(0.45).master(-10);
}

Tape move() {
    Tape tape(0.16);
    tape.add(0, blip(240, 587, 0.14)).add(0, whoosh(700, 1800, 0.12), 0.2);
    return tape.master(-12);
}

Tape refresh() {
    Tape tape(1.5);
    // The noise passes from left to right, the second whoosh starting before the first has ebbed.
    tape.add(0, whoosh(250, 1500, 0.7), 1.2, -0.6).add(0.3, whoosh(500, 4200, 0.75), 0.7, 0.6);
    playRun(tape, marimba, "D4 A4 F#4 D5 A4 F#5 D5 A5 F#5 D6",
            {.start = 0.05, .step = 0.09, .ring = 0.3, .gain = 0.25});
    // Enters after the last marimba note has started, at 0.86 seconds, and closes the sound with
    // an upward slide.
    tape.add(1, blip(300, 1175, 0.25), 0.7);
    return tape.addReverb(0.3).master(-8);
}

// Holds functions instead of finished tapes, so only the sound asked for is rendered.
const std::map<std::string_view, Tape (*)()> kSounds{
    {"bgm", music},         {"boom", boom},       {"click", click},
    {"gameover", gameOver}, {"input", input},     {"magic_wand", magicWand},
    {"move", move},         {"refresh", refresh},
};

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    // Checking the name here keeps the `at` below from throwing.
    if (argc != 3 || !synth::kSounds.contains(argv[1])) {
        std::cerr << "usage: quorlix-synth SOUND FILE\n";
        return 2;
    }
    // The sound is rendered in full before the file is opened. Exit code 1 means a failed write, 2
    // a wrong call.
    if (!synth::kSounds.at(argv[1])().save(argv[2])) {
        std::cerr << "quorlix-synth: cannot write " << argv[2] << '\n';
        return 1;
    }
}
