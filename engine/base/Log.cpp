/*
 * Hands each line to one process-wide sink, or sends errors to standard error while no sink is
 * set; debug lines are then dropped. One mutex guards the sink.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <mutex>
#include <string>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    LogSink sink;
};

Output& output() {
    static Immortal<Output> instance;
    return *instance;
}

void write(LogLevel level, std::string_view line) {
    // The sink runs under this lock, so it must not log or call setLogSink itself: the mutex is
    // not recursive.
    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        output().sink(level, line);
    } else if (level == LogLevel::Error) {
        std::cerr << line << '\n';
    }
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void logDebug(std::string_view tag, std::string_view message) {
    write(LogLevel::Debug, std::string(tag).append(": ").append(message));
}

void logError(std::string_view message) {
    write(LogLevel::Error, message);
}

}  // namespace engine
