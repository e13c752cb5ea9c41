#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace zr {

/// The game's one gateway to the app that hosts it. A host that is missing or fails gives empty texts, false, or
/// no effect.
///
/// The game calls from the engine thread. Every callback runs on whichever thread the host answers on, and must
/// move to the engine thread before it touches a node or a record.
class Bridge {
public:
    enum class LoginWith { Google = 1, Facebook = 2 };
    enum class AdMode { Rewarded = 1, Interstitial = 2 };
    /// The host may deliver other values.
    enum class AdReason { None = 0, Superseded = 1 };
    /// The values are the host's own.
    enum class NetworkStatus : int {};

    /// `answer` is the provider's, as JSON text.
    using LoginCallback = std::function<void(bool ok, const std::string& answer)>;
    using ShareCallback = std::function<void(bool ok)>;
    using AdCallback = std::function<void(bool ok, AdReason reason)>;

    static Bridge* getInstance();

    Bridge();

    bool isDebug() const { return false; }
    std::string getUDID() const;
    std::string getIMSI() const;
    std::string getCountryCode() const;
    std::string getLocation() const;
    bool isRoot() const;
    bool isVPN() const;
    /// Whether the screen has a notch.
    bool isFringeScreen() const;

    void vibrate(float duration);
    void print(const std::string& line);
    void goApplicationMarket(const std::string& listing);
    void goSetting();
    void goRate();
    void copyText(const std::string& text);
    void report(const std::string& eventCode, const std::string& content);
    void openUrl(const std::string& url);
    void setAdUserId(const std::string& userId);
    void hideBanner(const std::string& placement);

    /// One request of each kind is pending at a time: a new one first fails the last. A request that cannot reach the
    /// host never calls back.
    void login(LoginWith with, LoginCallback callback);
    void shareText(const std::string& text, const std::string& link, ShareCallback callback);
    void showAd(AdMode mode, const std::string& placement, AdCallback callback);

    void setStartCallback(std::function<void()> callback);
    void setNetworkStatusDidUpdateCallback(std::function<void(NetworkStatus)> callback);
    void setBackButtonDidTapCallback(std::function<void()> callback);
    void setRemoteNotificationTokenCallback(std::function<void(const std::string& token)> callback);

    /// Each runs its callback, if one is set. Any thread.
    void notifyStart();
    void networkStatusDidUpdate(NetworkStatus status);
    void backButtonDidTap();
    void remoteNotificationToken(const std::string& token);

    std::string helloWorld() const { return "hello world"; }
    [[noreturn]] void exit();

    const std::string appName;
    const std::string version;
    const std::string bundleVersion;

private:
    template <class Callback>
    void replace(Callback& stored, Callback callback);
    template <class Callback, class... Arguments>
    void fire(const Callback& stored, const Arguments&... arguments);

    std::function<void()> startCallback;
    std::function<void(NetworkStatus)> networkStatusDidUpdateCallback;
    std::function<void()> backButtonDidTapCallback;
    std::function<void(const std::string&)> remoteNotificationTokenCallback;
    std::mutex callbacksMutex_;
};

}  // namespace zr
