// Where log lines end up. The file gets every line as plain text, call stacks included. The game logs much that is
// routine as errors, so the terminal gets, in colour, only fatal lines and exceptions that nobody handled.
#pragma once

#include "base/Log.h"

#include <filesystem>
#include <string>

namespace startup::LogOutput {

// The sink owns the file, which it starts afresh; the last run's is kept beside it with ".old" appended.
base::LogSink MakeSink(const std::filesystem::path& file, base::LogLevel terminalLevel = base::LogLevel::Error);

// A line's colour and bold tags as terminal escapes, or dropped.
std::string Render(std::string_view line, bool colored);

} // namespace startup::LogOutput
