#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace zr {

/// Frees every local reference made during its life. The engine thread never returns to Java, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    /// Null when there is no frame to pop.
    JNIEnv* env_;
};

/// Clears the pending Java exception, and tells whether there was one.
bool clearException(JNIEnv* env);

/// Bytes that are not UTF-8 become replacement characters. Null, with the exception cleared, on failure.
jstring toJava(JNIEnv* env, std::string_view text);

/// Nothing for a null string or, with the exception cleared, on failure.
std::optional<std::string> fromJava(JNIEnv* env, jstring text);

}  // namespace zr
