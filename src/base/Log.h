// Where log lines go. The engine and the framework write here directly; the game's Logger dresses its lines first.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Replaces the current Context's sink and returns the one before. The first prints warnings and errors to stderr.
LogSink SetLogSink(LogSink sink);

void LogLine(LogLevel level, std::string_view line);

template <class... Args>
void Log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    LogLine(level, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace base
