#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bridge/Bridge.h"

namespace support {

/// A call that reached the host: the Java method's name, and its arguments as text.
struct HostCall {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const HostCall&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const HostCall& call);

/// The Java host of the tests, in a real VM under -Xcheck:jni, whose warnings fail the running test.
///
///     auto& host = RecordingHost::start({.notch = true});
///     host.setAdAnswer(Answer::Later);
///     ... tap the button that shows an advertisement ...
///     host.answerAd(true);
///
/// Every answer comes on a thread of its own, but has been delivered by the time the call that caused it returns.
/// So there is never anything to wait for: the next frame runs what the callback handed to the engine thread.
class RecordingHost {
public:
    struct Options {
        bool notch = false;
    };

    /// How a request is answered. `Later` leaves it pending until the test calls an `answer...` function.
    enum class Answer { Yes, No, Later };

    static constexpr const char* kAppName = "Quorlix";
    static constexpr const char* kVersion = "1.2.3";
    static constexpr const char* kBundleVersion = "45";
    static constexpr const char* kDeviceId = "test-device";
    static constexpr const char* kProviderAnswer = R"({"accessToken":"provider-token","name":"Ada","avatar":""})";
    static constexpr zr::Bridge::AdReason kAdNotWatched{2};

    /// Starts the VM, or returns the running host to its first state. Call it before the bridge's first use.
    static RecordingHost& start(const Options& options);
    static RecordingHost& start() { return start({}); }

    // What the game asked for, oldest first.
    std::vector<HostCall> calls() const;
    /// The arguments of each call of one Java method.
    std::vector<std::vector<std::string>> callsTo(const std::string& method) const;
    /// The codes of the analytics events.
    std::vector<std::string> events() const { return firstArgumentsOf("report"); }
    /// Their contents, which is where an event with a call site for its code has its name.
    std::vector<std::string> eventContents() const;
    /// The content of each analytics event with this code.
    std::vector<std::string> contentsOf(const std::string& eventCode) const;
    std::vector<std::string> logLines() const { return firstArgumentsOf("android_print"); }
    std::vector<zr::Bridge::AdMode> ads() const;
    void clearCalls();

    // How the host behaves from now on. It starts out saying yes to everything.
    void setAdAnswer(Answer answer);
    void setShareAnswer(Answer answer);
    void setLoginAnswer(Answer answer, std::string providerAnswer = kProviderAnswer);
    /// What a Java method returns: "true" or "false" for a flag, nothing for null.
    void setResult(const std::string& method, std::optional<std::string> result);
    /// Makes a Java method throw once its call is recorded. A request that throws is not answered.
    void setThrows(const std::string& method, bool throws = true);

    // The host's calls into the game. Nothing stands for a null string.
    void answerAd(bool ok) { answerAd(ok, ok ? zr::Bridge::AdReason::None : kAdNotWatched); }
    void answerAd(bool ok, zr::Bridge::AdReason reason);
    void answerShare(bool ok);
    void answerLogin(zr::Bridge::LoginWith with, bool ok, const std::optional<std::string>& answer = kProviderAnswer);
    void sendPushToken(const std::optional<std::string>& token);
    void sendNetworkStatus(int status);
    void pressBackButton();

private:
    friend struct JavaSide;

    struct Script {
        std::map<std::string, std::optional<std::string>> results;
        std::set<std::string> throwing;
        Answer ad = Answer::Yes;
        Answer share = Answer::Yes;
        Answer login = Answer::Yes;
        std::string providerAnswer = kProviderAnswer;
    };

    /// Notes the call, and gives the script as it stands.
    Script record(const HostCall& call);
    void answerAsScripted(const HostCall& call, const Script& script);
    std::vector<std::string> firstArgumentsOf(const std::string& method) const;

    mutable std::mutex mutex_;
    std::vector<HostCall> calls_;
    Script script_;
};

using Answer = RecordingHost::Answer;

}  // namespace support
