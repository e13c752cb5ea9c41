#pragma once

#include <string_view>
#include <vector>

#include "Tape.h"

namespace synth {

/// The frequency of a note such as "A4" or "F#5".
double pitch(std::string_view note);
/// The frequencies of notes with blanks between them.
std::vector<double> pitches(std::string_view notes);

Voice bell(double hertz, double seconds);
Voice marimba(double hertz, double seconds);
Voice electricPiano(double hertz, double seconds);
/// A soft, sustained tone that swells in and lingers after `seconds`.
Voice pad(double hertz, double seconds);
Voice bass(double hertz, double seconds);
/// A dying tone that slides from one pitch to another: a drum on the way down, a bubble on the way up.
Voice blip(double fromHertz, double toHertz, double seconds);
/// A dying burst of noise whose colour slides from one pitch to another.
Voice hit(double fromHertz, double toHertz, double seconds);
/// The same noise, swelling and ebbing.
Voice whoosh(double fromHertz, double toHertz, double seconds);

}  // namespace synth
