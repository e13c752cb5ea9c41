/*
 * Wraps the bridge's advertisement and share calls so that screens pass only what differs. The
 * capped interstitial also consults the store before showing and writes to it afterwards.
 */
#include "Classes/Node/HostActions.h"

#include "data/Config.h"
#include "data/Store.h"
#include "data/User.h"
#include "server/BuildSettings.h"

using zr::Bridge;

void showRewardedAd(std::function<void(bool watched)> onAnswer) {
    zr::Bridge::getInstance()->showAd(
        zr::Bridge::AdMode::Rewarded, "",
        [onAnswer = std::move(onAnswer)](bool watched, zr::Bridge::AdReason) { onAnswer(watched); });
}

void showInterstitial() {
    Bridge::getInstance()->showAd(Bridge::AdMode::Interstitial, "", [](bool, Bridge::AdReason) {});
}

void showCappedInterstitial(const std::string& placement) {
    if (!Store::getStore()->needShowAdToday(placement, Config::getConfig()->adShowTimes)) return;
    // Only an advertisement that was really shown uses up one of the day's showings. The count
    // goes through `onEngineThread` because the host answers on its own thread and this changes
    // the store.
    const auto count = [placement](bool shown, Bridge::AdReason) {
        if (shown) Store::getStore()->showAdToday(placement);
    };
    Bridge::getInstance()->showAd(Bridge::AdMode::Interstitial, "", onEngineThread(count));
}

void shareInvitation(Bridge::ShareCallback onAnswer) {
    constexpr const char* kInvitation =
        "Here is a fun and profitable game. downloaded and open it, tap daily challenge, fill in my invitation code, "
        "and you will be rewarded! Invitation code: ";
    // The code goes into both the text and the end of the link.
    const std::string& code = User::getUser()->userCode;
    Bridge::getInstance()->shareText(kInvitation + code + " Link:", BuildSettings::get().shareLinkBase + code,
                                     std::move(onAnswer));
}
