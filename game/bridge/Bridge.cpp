/*
 * Connects the game with the host platform in both directions. Calls to the host go straight to
 * the matching binding function. Notifications from the host run a stored callback, which the
 * setters can exchange from any thread because both sides take the same mutex. Callbacks for
 * login, sharing and ads are handed to the binding with the request and are not stored here.
 */
#include "bridge/Bridge.h"

#include <cstdlib>

#include "bridge/HostBinding.h"
#include "engine/base/Immortal.h"
#include "engine/io/Settings.h"

namespace zr {

Bridge& constructedBridge() {
    static engine::Immortal<Bridge> instance;
    return *instance;
}

Bridge* Bridge::getInstance() {
    // Every caller waits until the install hook has run once. It runs outside the constructor, because it may
    // already notify the bridge.
    static Bridge* const installed = [] {
        // If the hook itself called getInstance(), it would enter this initialiser again, which
        // C++ leaves undefined. constructedBridge() gives the same object without that.
        Bridge* bridge = &constructedBridge();
        _platform_install();
        return bridge;
    }();
    return installed;
}

// These three values are read from the host once, while the other getters ask it on every call.
Bridge::Bridge() : appName(_getAppName()), version(_getVersion()), bundleVersion(_getBundleVersion()) {}

std::string Bridge::getUDID() const {
    return _getUDID();
}

std::string Bridge::getIMSI() const {
    return _getIMSI();
}

std::string Bridge::getCountryCode() const {
    return _getCountryCode();
}

std::string Bridge::getLocation() const {
    return _getLocation();
}

bool Bridge::isRoot() const {
    return _isRoot();
}

bool Bridge::isVPN() const {
    return _isVPN();
}

bool Bridge::isFringeScreen() const {
    return _isFringeScreen();
}

void Bridge::vibrate(float duration) {
    _vibrate(duration);
}

void Bridge::print(const std::string& line) {
    _print(line);
}

void Bridge::goApplicationMarket(const std::string& listing) {
    _goApplicationMarket(listing);
}

void Bridge::goSetting() {
    _goSetting();
}

void Bridge::goRate() {
    _goRate();
}

void Bridge::copyText(const std::string& text) {
    _copyText(text);
}

void Bridge::report(const std::string& eventCode, const std::string& content) {
    _report(eventCode, content);
}

void Bridge::openUrl(const std::string& url) {
    _openUrl(url);
}

void Bridge::setAdUserId(const std::string& userId) {
    _setAdUserId(userId);
}

void Bridge::hideBanner(const std::string& placement) {
    _hideBanner(placement);
}

void Bridge::login(LoginWith with, LoginCallback callback) {
    _login(with, std::move(callback));
}

void Bridge::shareText(const std::string& text, const std::string& link, ShareCallback callback) {
    _shareText(text, link, std::move(callback));
}

void Bridge::showAd(AdMode mode, const std::string& placement, AdCallback callback) {
    _showAd(mode, placement, std::move(callback));
}

template <class Callback>
void Bridge::replace(Callback& stored, Callback callback) {
    const std::lock_guard lock(callbacksMutex_);
    // The swap leaves the old callback in the parameter, which is destroyed after the lock is
    // released. Destructors of whatever it captured can therefore use the bridge without blocking
    // on the mutex.
    stored.swap(callback);
}

/// Runs a copy outside the lock, so that the callback may replace itself.
template <class Callback, class... Arguments>
void Bridge::fire(const Callback& stored, const Arguments&... arguments) {
    std::unique_lock lock(callbacksMutex_);
    // The copy also keeps the callback alive if another thread replaces it meanwhile. A replaced
    // callback can thus still be running, or about to run, when its setter returns.
    const Callback callback = stored;
    lock.unlock();
    // With no callback set, the notification is dropped and not kept for a later one. Setting an
    // empty function therefore switches a notification off.
    if (callback) callback(arguments...);
}

void Bridge::setStartCallback(std::function<void()> callback) {
    replace(startCallback, std::move(callback));
}

void Bridge::setNetworkStatusDidUpdateCallback(std::function<void(NetworkStatus)> callback) {
    replace(networkStatusDidUpdateCallback, std::move(callback));
}

void Bridge::setBackButtonDidTapCallback(std::function<void()> callback) {
    replace(backButtonDidTapCallback, std::move(callback));
}

void Bridge::setRemoteNotificationTokenCallback(std::function<void(const std::string&)> callback) {
    replace(remoteNotificationTokenCallback, std::move(callback));
}

void Bridge::notifyStart() {
    fire(startCallback);
}

void Bridge::networkStatusDidUpdate(NetworkStatus status) {
    fire(networkStatusDidUpdateCallback, status);
}

void Bridge::backButtonDidTap() {
    fire(backButtonDidTapCallback);
}

void Bridge::remoteNotificationToken(const std::string& token) {
    fire(remoteNotificationTokenCallback, token);
}

void Bridge::exit() {
    // The settings are flushed first because std::exit() does not return. It also leaves the
    // objects on the callers' stacks undestroyed, so nothing may depend on their destructors here.
    engine::Settings::getInstance()->flush();
    std::exit(EXIT_SUCCESS);
}

}  // namespace zr
