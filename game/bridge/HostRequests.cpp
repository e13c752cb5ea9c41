// The requests that the host answers later, and the native functions through which it answers and notifies.

#include "bridge/HostBinding.h"
#include "bridge/HostCall.h"
#include "bridge/PendingSlot.h"
#include "engine/base/Immortal.h"

namespace zr {
namespace {

struct LoginRequest {
    Bridge::LoginWith with;
    Bridge::LoginCallback callback;

    void complete(bool ok, const std::string& answer) const {
        if (callback) callback(ok, answer);
    }
    void cancel() const { complete(false, "cancel"); }
};

struct ShareRequest {
    Bridge::ShareCallback callback;

    void complete(bool ok) const {
        if (callback) callback(ok);
    }
    void cancel() const { complete(false); }
};

struct AdRequest {
    Bridge::AdCallback callback;

    void complete(bool ok, Bridge::AdReason reason) const {
        if (callback) callback(ok, reason);
    }
    void cancel() const { complete(false, Bridge::AdReason::Superseded); }
};

template <class Request>
PendingSlot<Request>& pending() {
    static engine::Immortal<PendingSlot<Request>> slot;
    return *slot;
}

template <class Request>
void ask(HostMethod& method, Request request, std::initializer_list<HostCall::Argument> arguments) {
    HostCall call(method);
    if (!call.reachesHost()) return;
    pending<Request>().supersede(std::move(request));
    call.send(arguments);
}

}  // namespace

void _login(Bridge::LoginWith with, Bridge::LoginCallback callback) {
    static HostMethod method{"login", "(I)V"};
    ask(method, LoginRequest{with, std::move(callback)}, {static_cast<jint>(with)});
}

void _shareText(const std::string& text, const std::string& link, Bridge::ShareCallback callback) {
    static HostMethod method{"shareText", "(Ljava/lang/String;Ljava/lang/String;)V"};
    ask(method, ShareRequest{std::move(callback)}, {text, link});
}

void _showAd(Bridge::AdMode mode, const std::string& placement, Bridge::AdCallback callback) {
    static HostMethod method{"showAd", "(ILjava/lang/String;)V"};
    ask(method, AdRequest{std::move(callback)}, {static_cast<jint>(mode), placement});
}

extern "C" {

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_loginCallback(JNIEnv* env, jclass, jint with, jboolean ok,
                                                                     jstring answer) {
    const std::optional<std::string> text = answer ? fromJava(env, answer) : "";
    if (!text) return;
    const auto isAnswered = [with](const LoginRequest& request) { return request.with == Bridge::LoginWith{with}; };
    if (const auto request = pending<LoginRequest>().takeIf(isAnswered)) request->complete(ok, *text);
}

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_shareCallback(JNIEnv*, jclass, jboolean ok) {
    if (const auto request = pending<ShareRequest>().take()) request->complete(ok);
}

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_adCallback(JNIEnv*, jclass, jboolean ok, jint reason) {
    if (const auto request = pending<AdRequest>().take()) request->complete(ok, Bridge::AdReason{reason});
}

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_networkStatusDidUpdate(JNIEnv*, jclass, jint status) {
    constructedBridge().networkStatusDidUpdate(Bridge::NetworkStatus{status});
}

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_backButtonDidTap(JNIEnv*, jclass) {
    constructedBridge().backButtonDidTap();
}

JNIEXPORT void JNICALL Java_cpp_bridge_java_BridgeJava_remoteNotificationToken(JNIEnv* env, jclass, jstring token) {
    if (const auto text = fromJava(env, token)) constructedBridge().remoteNotificationToken(*text);
}

}  // extern "C"

}  // namespace zr
