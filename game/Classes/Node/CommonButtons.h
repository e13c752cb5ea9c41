#pragma once

// The buttons that several screens have alike.

#include "uikit/Widgets.h"

// The providers' sign-in buttons, at their size.
kv::Button* facebookLoginButton(Callback onTap);
kv::Button* googleLoginButton(Callback onTap);

// The two ways to take a reward, at their size.
kv::Button* collectButton(Callback onTap);
kv::Button* rewardedAdButton(int multiple, Callback onTap);

/// The loudspeaker that shows whether the sound is on.
const char* soundIcon();
/// Switches the sound over, and with it the picture of a button made with `soundIcon()`.
void toggleSound(engine::Button* soundButton);
