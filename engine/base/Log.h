#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

/// Receives every line, one call at a time, on the thread that logged it.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Replaces the sink. An empty one restores the default, which writes errors to standard error.
void setLogSink(LogSink sink);

void logDebug(std::string_view tag, std::string_view message);
void logError(std::string_view message);

}  // namespace engine
