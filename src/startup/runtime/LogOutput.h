// Where log lines end up. The file gets every line as plain text, call stacks included, within a bound on each line
// and on the files together. The game logs much that is routine as errors, so the terminal gets, in colour, only fatal
// lines and exceptions that nobody handled.
#pragma once

#include "base/Log.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace startup::LogOutput {

// What the logs may take, whatever is logged: at most fileBytes * (keptFiles + 1) on disk.
struct Limits {
    // A file that would grow past this is set aside, and a new one started.
    std::uintmax_t fileBytes = 8 << 20;
    // Files set aside, newest first, with ".1", ".2"... appended; the oldest goes.
    int keptFiles = 3;
    // A longer line is cut, saying how much of it was left out.
    std::size_t lineBytes = 16 << 10;
};

// The sink owns the file, which it starts afresh, setting the last run's aside as it does a full one.
base::LogSink MakeSink(const std::filesystem::path& file, base::LogLevel terminalLevel = base::LogLevel::Error,
                       Limits limits = {});

// A line's colour and bold tags as terminal escapes, or dropped.
std::string Render(std::string_view line, bool colored);

} // namespace startup::LogOutput
