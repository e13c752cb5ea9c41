#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Sets up what a phone would have ready before the game starts: a data directory whose files only their owner can
/// read, the resources, the trusted certificates, and the Java host with its log. The jar and the resources are
/// found beside the program's own folder.
///
/// Throws std::runtime_error, whose text is one line, when the game cannot run.
void setUpPlatform(const Options& options);

}  // namespace desktop
