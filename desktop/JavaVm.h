#pragma once

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

struct JavaVmOptions {
    /// Holds the host class. libquorlix.so lies beside it.
    std::filesystem::path jar;
    /// As on Java's command line.
    std::vector<std::string> flags;
    /// Takes the place of `vfprintf` for the VM's own messages.
    int (*print)(std::FILE* stream, const char* format, std::va_list arguments) = nullptr;
};

/// Starts a small Java VM inside this process, for the rest of its life, and announces it to the engine.
/// Throws std::runtime_error when it cannot.
void startJavaVm(const JavaVmOptions& options);

}  // namespace desktop
