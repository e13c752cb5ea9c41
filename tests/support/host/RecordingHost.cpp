/*
 * Stands in for the game's Java host and lets a test script what it answers. A Java call enters at
 * JavaSide::record, which notes it in the one shared RecordingHost, takes a copy of the script,
 * and then throws or answers and returns a result from that copy. Answers and events go the other
 * way, through callFromHostThread into the host class's native methods. The recorded calls and the
 * script are shared between threads and guarded by mutex_, which is not held while a callback
 * runs.
 */
#include "host/RecordingHost.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "bridge/HostCall.h"
#include "desktop/JavaVm.h"
#include "engine/base/Immortal.h"

namespace support {
namespace {

using zr::Bridge;

// The VM calls JavaSide::record as a plain function with no object of ours, so the host has to be
// reachable from a static place.
RecordingHost& theHost() {
    static engine::Immortal<RecordingHost> host;
    return *host;
}

// Takes the place of vfprintf for the VM's messages, and so returns the full length even when the
// text is cut to the 2047 characters that fit. Each message is judged by itself: only one that
// begins with "WARNING" fails the test.
int failOnVmWarning(std::FILE* stream, const char* format, std::va_list arguments) {
    std::array<char, 2048> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    std::fputs(text.data(), stream);
    std::fflush(stream);
    if (std::string_view(text.data()).starts_with("WARNING")) ADD_FAILURE() << text.data();
    return length;
}

template <class Value>
Value toArgument(JNIEnv*, Value value) {
    return value;
}

// For an optional string this overload wins over the template, since a plain function is preferred
// when both fit equally well. An empty optional becomes a Java null, while an empty string stays a
// string.
jstring toArgument(JNIEnv* env, const std::optional<std::string>& text) {
    return text ? zr::toJava(env, *text) : nullptr;
}

/// Calls a native method of the host class through the VM, which finds it by its exported name.
template <class... Arguments>
void callFromHostThread(const char* method, const char* signature, const Arguments&... arguments) {
    // The lambda captures the arguments by reference, which is sound because the join keeps this
    // call from returning before the thread is done.
    std::thread([&] {
        JNIEnv* env = zr::get_JNI_Env();
        const jclass type = zr::get_bridge_java_class();
        // JNI does not check these variadic arguments against the signature, so the callers below
        // must keep both in the same order and of matching types.
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, method, signature), toArgument(env, arguments)...);
        // A Java exception stays with the thread that it was raised on, so it has to be reported
        // here, before the thread ends.
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            ADD_FAILURE() << method << " threw";
        }
    }).join();
}

}  // namespace

/// The C++ end of the test host class.
struct JavaSide {
    static void start() {
        // The signal flag stops the checker from complaining when a test's server ignores SIGPIPE.
        desktop::startJavaVm({.jar = RECORDING_HOST_JAR,
                              .flags = {"-Xcheck:jni", "-XX:+AllowUserSignalHandlers"},
                              .print = failOnVmWarning});
        const jclass type = zr::get_bridge_java_class();
        // JNINativeMethod takes pointers to non-const characters, hence the strings. The signature
        // is that of a method taking a String and a String array and returning a String.
        std::string name = "record";
        std::string signature = "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;";
        const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(record)};
        // The null check comes first, so RegisterNatives is not called without a class.
        if (!type || zr::get_JNI_Env()->RegisterNatives(type, &method, 1) != JNI_OK) {
            throw std::runtime_error("cannot load the host class from " RECORDING_HOST_JAR);
        }
    }

    static jstring record(JNIEnv* env, jclass, jstring method, jobjectArray arguments) {
        HostCall call{zr::fromJava(env, method).value()};
        for (jsize i = 0; i < env->GetArrayLength(arguments); ++i) {
            const auto argument = static_cast<jstring>(env->GetObjectArrayElement(arguments, i));
            // A null argument is kept as the text "<null>", so that later arguments keep their
            // positions.
            call.arguments.push_back(zr::fromJava(env, argument).value_or("<null>"));
        }

        // Recording comes before the throw, so a call that is made to throw still appears in
        // calls().
        RecordingHost::Script script = theHost().record(call);
        if (script.throwing.contains(call.method)) {
            // ThrowNew only leaves the exception pending. It is raised in Java once this function
            // returns, so nothing more is done here.
            env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "the test asked for it");
            return nullptr;
        }
        theHost().answerAsScripted(call, script);
        // A method with no scripted result gets an empty entry in this local copy of the script,
        // and so returns null to Java.
        return toArgument(env, script.results[call.method]);
    }
};

std::ostream& operator<<(std::ostream& stream, const HostCall& call) {
    return stream << call.method << ' ' << testing::PrintToString(call.arguments);
}

RecordingHost& RecordingHost::start(const Options& options) {
    static std::once_flag started;
    // The VM is started once for the process. Later calls only reset the calls and the script.
    std::call_once(started, JavaSide::start);

    RecordingHost& host = theHost();
    const std::lock_guard lock(host.mutex_);
    host.calls_.clear();
    // Only the results are named, so the other members return to their defaults: each answer is
    // Yes and no method throws.
    host.script_ = {.results = {{"getAppName", kAppName},
                                {"getVersion", kVersion},
                                {"getBundleVersion", kBundleVersion},
                                {"getUDID", kDeviceId},
                                {"isFringeScreen", options.notch ? "true" : "false"}}};
    return host;
}

// Gives a copy, so that the lock is released before any answer is sent. The answering thread is
// joined, so if the game called the host from its callback while the lock was held, both threads
// would wait for ever.
RecordingHost::Script RecordingHost::record(const HostCall& call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(call);
    return script_;
}

// Only these three requests have an answer. Other methods, and requests set to Later, pass through
// with nothing sent.
void RecordingHost::answerAsScripted(const HostCall& call, const Script& script) {
    if (call.method == "showAd" && script.ad != Answer::Later) {
        answerAd(script.ad == Answer::Yes);
    } else if (call.method == "shareText" && script.share != Answer::Later) {
        answerShare(script.share == Answer::Yes);
    } else if (call.method == "login" && script.login != Answer::Later) {
        const bool ok = script.login == Answer::Yes;
        // The first argument is the login kind as a decimal number, and it is sent back with the
        // answer: "2" returns as LoginWith{2}. A refusal carries an empty string, not a null.
        answerLogin(Bridge::LoginWith{std::stoi(call.arguments[0])}, ok, ok ? script.providerAnswer : "");
    }
}

std::vector<HostCall> RecordingHost::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::vector<std::string>> RecordingHost::callsTo(const std::string& method) const {
    std::vector<std::vector<std::string>> found;
    for (HostCall& call : calls()) {
        // calls() gave a copy, so moving the arguments out of it leaves the record intact.
        if (call.method == method) found.push_back(std::move(call.arguments));
    }
    return found;
}

std::vector<std::string> RecordingHost::firstArgumentsOf(const std::string& method) const {
    std::vector<std::string> found;
    // Each call of the method must have at least one argument.
    for (const auto& arguments : callsTo(method)) found.push_back(arguments[0]);
    return found;
}

std::vector<std::string> RecordingHost::eventContents() const {
    std::vector<std::string> contents;
    for (const auto& arguments : callsTo("report")) contents.push_back(arguments[1]);
    return contents;
}

std::vector<std::string> RecordingHost::contentsOf(const std::string& eventCode) const {
    std::vector<std::string> contents;
    for (const auto& arguments : callsTo("report")) {
        // A report has its code first and its content second: for calls ("a", "x"), ("b", "y") and
        // ("a", "z"), the code "a" gives "x" and "z".
        if (arguments[0] == eventCode) contents.push_back(arguments[1]);
    }
    return contents;
}

std::vector<Bridge::AdMode> RecordingHost::ads() const {
    std::vector<Bridge::AdMode> modes;
    for (const std::string& mode : firstArgumentsOf("showAd")) modes.push_back(Bridge::AdMode{std::stoi(mode)});
    return modes;
}

void RecordingHost::clearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingHost::setAdAnswer(Answer answer) {
    const std::lock_guard lock(mutex_);
    // Applies from the next recorded call on. A call already being answered keeps the copy of the
    // script that it took.
    script_.ad = answer;
}

void RecordingHost::setShareAnswer(Answer answer) {
    const std::lock_guard lock(mutex_);
    script_.share = answer;
}

void RecordingHost::setLoginAnswer(Answer answer, std::string providerAnswer) {
    const std::lock_guard lock(mutex_);
    script_.login = answer;
    script_.providerAnswer = std::move(providerAnswer);
}

void RecordingHost::setResult(const std::string& method, std::optional<std::string> result) {
    const std::lock_guard lock(mutex_);
    // An empty result is stored too and replaces an earlier one, so the method then returns null.
    script_.results[method] = std::move(result);
}

void RecordingHost::setThrows(const std::string& method, bool throws) {
    const std::lock_guard lock(mutex_);
    if (throws) {
        script_.throwing.insert(method);
    } else {
        script_.throwing.erase(method);
    }
}

void RecordingHost::answerAd(bool ok, Bridge::AdReason reason) {
    callFromHostThread("adCallback", "(ZI)V", ok, static_cast<jint>(reason));
}

void RecordingHost::answerShare(bool ok) {
    callFromHostThread("shareCallback", "(Z)V", ok);
}

void RecordingHost::answerLogin(Bridge::LoginWith with, bool ok, const std::optional<std::string>& answer) {
    callFromHostThread("loginCallback", "(IZLjava/lang/String;)V", static_cast<jint>(with), ok, answer);
}

void RecordingHost::sendPushToken(const std::optional<std::string>& token) {
    callFromHostThread("remoteNotificationToken", "(Ljava/lang/String;)V", token);
}

void RecordingHost::sendNetworkStatus(int status) {
    callFromHostThread("networkStatusDidUpdate", "(I)V", status);
}

void RecordingHost::pressBackButton() {
    callFromHostThread("backButtonDidTap", "()V");
}

}  // namespace support
