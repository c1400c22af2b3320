// The boundary round every callback, task, timer and hook: an exception is logged and counted, and the frame goes on.
#pragma once

#include <exception>
#include <string_view>

namespace base {

/// Logs an exception that nobody handled and counts it against the current Context.
void ReportException(std::string_view where, const std::exception_ptr& exception) noexcept;

/// How many exceptions have been reported in the current Context. A journey fails on any it did not ask for.
[[nodiscard]] int CaughtExceptionCount();

/// Runs `body`; false if it threw.
template <class Body>
bool Guard(const char* where, Body&& body) {
    try {
        body();
        return true;
    } catch (...) {
        ReportException(where, std::current_exception());
        return false;
    }
}

} // namespace base
