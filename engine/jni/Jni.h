#pragma once

#include <jni.h>

namespace engine {

/// Whoever starts the Java VM, or is loaded by it, announces it here.
void setJavaVm(JavaVM* vm);

/// The JNI environment of the calling thread; null without a VM. A thread that the VM does not know yet is attached,
/// and detached again when it ends.
JNIEnv* getJniEnv();

}  // namespace engine
