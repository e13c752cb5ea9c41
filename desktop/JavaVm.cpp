#include "desktop/JavaVm.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/jni/Jni.h"

#ifdef __SANITIZE_ADDRESS__
// The VM raises segmentation faults on purpose and never frees itself. These stand here so that they are linked into
// every program that starts it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    // What the VM inflates its jar with is held from the Java heap, where the leak checker does not look. And a real
    // window leaves SDL's D-Bus connection open at the end.
    return "leak:libjvm.so\nleak:libzip.so\nleak:libz.so\nleak:libdbus-1.so\n";
}
#elif defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options() {
    return "handle_segv=0";
}

extern "C" const char* __tsan_default_suppressions() {
    // The VM orders its own threads by means that the race detector cannot see.
    return "called_from_lib:libjvm.so\n";
}
#endif

namespace desktop {
namespace {

/// The VM adopts the environment's locale for the whole process. It needs UTF-8 to read any path, and the game must
/// not start writing its numbers with a decimal comma.
class NeutralLocale {
public:
    NeutralLocale() {
        if (const char* chosen = std::getenv(kVariable)) chosen_ = chosen;
        setenv(kVariable, "C.UTF-8", true);
    }

    ~NeutralLocale() {
        // The VM has made its choice by now, and a window gets no title in a locale that X does not know.
        std::setlocale(LC_ALL, "C");
        if (chosen_) {
            setenv(kVariable, chosen_->c_str(), true);
        } else {
            unsetenv(kVariable);
        }
    }

private:
    static constexpr const char* kVariable = "LC_ALL";
    std::optional<std::string> chosen_;
};

std::vector<std::string> flagsFor(const JavaVmOptions& options) {
    std::vector<std::string> flags = {
        // The host does little: no compiler, no collector threads, a small heap.
        "-Xint",
        "-XX:+UseSerialGC",
        "-Xmx16m",
        "-XX:-UsePerfData",
        // Interrupts stay the game's to handle, and its thread keeps a stack of the usual size.
        "-Xrs",
        "-Xss8m",
        "-Djava.class.path=" + options.jar.string(),
        "-Djava.library.path=" + options.jar.parent_path().string(),
    };
    flags.insert(flags.end(), options.flags.begin(), options.flags.end());
    return flags;
}

}  // namespace

void startJavaVm(const JavaVmOptions& options) {
    std::vector<std::string> flags = flagsFor(options);
    std::string printHook = "vfprintf";
    std::vector<JavaVMOption> vmOptions;
    if (options.print) vmOptions.push_back({printHook.data(), reinterpret_cast<void*>(options.print)});
    for (std::string& flag : flags) vmOptions.push_back({flag.data()});

    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(vmOptions.size()), .options = vmOptions.data()};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const NeutralLocale locale;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start the Java VM");
    engine::setJavaVm(vm);
}

}  // namespace desktop
