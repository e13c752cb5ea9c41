/*
 * Keeps the process's Java VM in an atomic and gives any thread its JNI environment, attaching the
 * thread on demand. Null is returned until setJavaVm has been called, or when attaching fails.
 */
#include "engine/jni/Jni.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* getJniEnv() {
    JavaVM* vm = javaVm;
    if (!vm) return nullptr;

    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Built only on threads attached here, so its destructor never detaches a thread that the
        // VM already knew.
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

}  // namespace engine
