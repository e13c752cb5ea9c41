#include "bridge/HostCall.h"

#include <mutex>
#include <vector>

#include "engine/jni/Jni.h"

namespace zr {
namespace {

jobject obtainHost(JNIEnv* env) {
    const LocalFrame frame(env);
    const jclass type = get_bridge_java_class();
    if (!type) return nullptr;
    const jmethodID getInstance = env->GetStaticMethodID(type, "getInstance", "()Lcpp/bridge/java/BridgeJava;");
    if (clearException(env)) return nullptr;
    const jobject host = env->CallStaticObjectMethod(type, getInstance);
    return clearException(env) ? nullptr : env->NewGlobalRef(host);
}

}  // namespace

JNIEnv* get_JNI_Env() {
    return engine::getJniEnv();
}

jclass get_bridge_java_class() {
    JNIEnv* env = get_JNI_Env();
    if (!env) return nullptr;
    const jclass type = env->FindClass("cpp/bridge/java/BridgeJava");
    return clearException(env) ? nullptr : type;
}

jobject get_bridge_java_singleton() {
    static std::atomic<jobject> host = nullptr;
    if (const jobject known = host) return known;
    // Racing callers wait for one of them to make the one global reference; a failure leaves it to the next call.
    static std::mutex obtaining;
    const std::lock_guard lock(obtaining);
    if (!host) host = obtainHost(get_JNI_Env());
    return host;
}

HostCall::HostCall(HostMethod& method) : env_(get_JNI_Env()), frame_(env_) {
    const jclass type = get_bridge_java_class();
    if (!type) return;
    host_ = get_bridge_java_singleton();
    if (!host_) return;
    if (!method.id) {
        method.id = env_->GetMethodID(type, method.name, method.signature);
        clearException(env_);
    }
    method_ = method.id;
}

void HostCall::send(std::initializer_list<Argument> arguments) {
    if (!reachesHost()) return;
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        if (const auto* integer = std::get_if<jint>(&argument)) {
            values.push_back({.i = *integer});
        } else if (const auto* real = std::get_if<jfloat>(&argument)) {
            values.push_back({.f = *real});
        } else if (const jstring text = toJava(env_, std::get<std::string_view>(argument))) {
            values.push_back({.l = text});
        } else {
            return;
        }
    }
    env_->CallVoidMethodA(host_, method_, values.data());
    clearException(env_);
}

std::string HostCall::askText() {
    if (!reachesHost()) return {};
    const auto text = static_cast<jstring>(env_->CallObjectMethod(host_, method_));
    return clearException(env_) ? "" : fromJava(env_, text).value_or("");
}

bool HostCall::askFlag() {
    if (!reachesHost()) return false;
    const jboolean flag = env_->CallBooleanMethod(host_, method_);
    return !clearException(env_) && flag;
}

}  // namespace zr
