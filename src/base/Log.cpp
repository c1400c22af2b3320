/*
 * Passes each log line to the sink kept in LogState, and turns caught exceptions into counted
 * error lines.
 */
#include "base/Log.h"

#include "base/Context.h"
#include "base/Guard.h"

#include <cstdio>
#include <utility>

namespace base {
namespace {

struct LogState {
    LogSink sink = [](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) fmt::print(stderr, "{}\n", line);
    };
    int exceptions = 0;
};

} // namespace

LogSink SetLogSink(LogSink sink) {
    return std::exchange(Static<LogState>().sink, std::move(sink));
}

void LogLine(LogLevel level, std::string_view line) {
    // An empty std::function tests false, so installing one silences logging instead of throwing.
    if (const LogSink& sink = Static<LogState>().sink) sink(level, line);
}

void ReportException(std::string_view where, const std::exception_ptr& exception) noexcept {
    ++Static<LogState>().exceptions;
    try {
        // Rethrowing gives the handlers the stored type, so the pointer must not be null. Nor may
        // the sink throw: noexcept would terminate the program.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log(LogLevel::Error, "Exception in {}: {}", where, error.what());
    } catch (...) {
        Log(LogLevel::Error, "Unknown exception in {}", where);
    }
}

int CaughtExceptionCount() {
    return Static<LogState>().exceptions;
}

} // namespace base
