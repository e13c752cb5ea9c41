#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

/// The most memory that a running process has had resident.
inline double peakMebibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string field; status >> field && field != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}
