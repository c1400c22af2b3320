// Calendar values with 100 ns resolution and no zone attached: which zone a `DateTime` is meant in follows from the
// call that produced it. Plain values, cheap to copy.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace shell {

// The components (Days to Seconds) are each truncated toward zero, so a negative span has negative components.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * kTicksPerSecond}; }

    int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
    double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / kTicksPerMillisecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

// Covers the years 1 to 9999; anything that would leave them throws std::out_of_range.
class DateTime {
public:
    // The minimum, 0001-01-01 00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Nothing when the numbers name no moment, such as 30 February.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime UnixEpoch();
    static int DaysInMonth(int year, int month);

    // The device's clock, in UTC and in the device's own zone.
    static DateTime UtcNow();
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return {m_ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddMilliseconds(std::int64_t count) const { return Add(count, TimeSpan::kTicksPerMillisecond); }
    DateTime AddSeconds(std::int64_t count) const { return Add(count, TimeSpan::kTicksPerSecond); }
    DateTime AddMinutes(std::int64_t count) const { return Add(count, TimeSpan::kTicksPerMinute); }
    DateTime AddHours(std::int64_t count) const { return Add(count, TimeSpan::kTicksPerHour); }
    DateTime AddDays(std::int64_t count) const { return Add(count, TimeSpan::kTicksPerDay); }

    DateTime operator+(TimeSpan span) const { return Add(span.Ticks, 1); }
    TimeSpan operator-(DateTime other) const { return {m_ticks - other.m_ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    DateTime Add(std::int64_t count, std::int64_t ticksEach) const;

    std::int64_t m_ticks = 0; // since the minimum
};

} // namespace shell
