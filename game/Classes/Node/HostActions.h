#pragma once

// What several screens ask of the host in the same way.

#include <string>

#include "bridge/Bridge.h"
#include "uikit/Alert.h"
#include "uikit/NodeAvailable.h"

/// What the player is told when a rewarded advertisement was not watched to its end.
inline constexpr const char* kNotWatchedText = "Wait a moment";

/// Shows a rewarded advertisement. The answer comes on a thread of the host's, so guard it with `whileLive`.
void showRewardedAd(std::function<void(bool watched)> onAnswer);
/// Shows an interstitial advertisement, and ignores the answer.
void showInterstitial();
/// Shows an interstitial advertisement, unless the placement has had its showings for today.
void showCappedInterstitial(const std::string& placement);

/// Hands the player's invitation code to the share sheet.
void shareInvitation(zr::Bridge::ShareCallback onAnswer);

/// The same, and a success shows as a toast on the node.
template <class Base>
void shareInvitationFrom(Live<Base>* node) {
    shareInvitation(whileLive(node, [node](bool shared) {
        if (shared) kv::Alert::alert("Success", node);
    }));
}

/// Shows a rewarded advertisement for the node. One that is not watched shows as a toast on it.
template <class Base>
void offerRewardedAd(Live<Base>* node, const char* notWatchedText, const std::function<void()>& onWatched) {
    showRewardedAd(whileLive(node, [=](bool watched) {
        if (watched) return onWatched();
        kv::Alert::alert(notWatchedText, node);
    }));
}
