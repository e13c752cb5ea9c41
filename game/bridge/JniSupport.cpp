#include "bridge/JniSupport.h"

namespace zr {
namespace {

constexpr jint kLocalReferences = 16;

// JNI's own "UTF" functions speak a modified UTF-8 that garbles NUL and all that lies outside the Basic Multilingual
// Plane, so text crosses as bytes and Java's String does the converting.
struct StringCodec {
    explicit StringCodec(JNIEnv* env) {
        const LocalFrame frame(env);
        type = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
        utf8 = env->NewGlobalRef(env->NewStringUTF("UTF-8"));
        fromBytes = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        getBytes = env->GetMethodID(type, "getBytes", "(Ljava/lang/String;)[B");
    }

    jclass type;
    jobject utf8;
    jmethodID fromBytes;
    jmethodID getBytes;
};

const StringCodec& stringCodec(JNIEnv* env) {
    static const StringCodec codec(env);
    return codec;
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : env_(env) {
    if (env && env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env);
        env_ = nullptr;
    }
}

LocalFrame::~LocalFrame() {
    if (env_) env_->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const StringCodec& codec = stringCodec(env);
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (clearException(env)) return nullptr;

    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jobject string = env->NewObject(codec.type, codec.fromBytes, bytes, codec.utf8);
    env->DeleteLocalRef(bytes);
    return clearException(env) ? nullptr : static_cast<jstring>(string);
}

std::optional<std::string> fromJava(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const StringCodec& codec = stringCodec(env);
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, codec.getBytes, codec.utf8));
    if (clearException(env)) return std::nullopt;

    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    env->DeleteLocalRef(bytes);
    return result;
}

}  // namespace zr
