#pragma once

#include "Tape.h"

namespace synth {

/// The background music: an unhurried loop of sixteen bars in D major.
Tape music();

}  // namespace synth
