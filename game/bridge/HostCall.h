#pragma once

#include <jni.h>

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/JniSupport.h"

namespace zr {

/// The calling thread's JNI environment, or null.
JNIEnv* get_JNI_Env();
/// A local reference to the host class, or null.
jclass get_bridge_java_class();
/// The host object, kept for the life of the process once it has been obtained, or null.
jobject get_bridge_java_singleton();

/// An instance method of the host. Keep it in a static: it remembers its id.
struct HostMethod {
    const char* name;
    const char* signature;
    std::atomic<jmethodID> id = nullptr;
};

/// One call into the host. Whatever goes wrong, the result is the neutral one and no Java exception stays pending.
class HostCall {
public:
    using Argument = std::variant<jint, jfloat, std::string_view>;

    explicit HostCall(HostMethod& method);

    bool reachesHost() const { return method_ != nullptr; }

    void send(std::initializer_list<Argument> arguments = {});
    std::string askText();
    bool askFlag();

private:
    JNIEnv* env_;
    LocalFrame frame_;
    jobject host_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace zr
