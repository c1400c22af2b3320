/*
 * Keeps a date as one count of 100 ns ticks since the start of year 1. Calendar parts are read by
 * turning the whole days of that count into a std::chrono date, and shifted values pass through
 * Add, which holds the range check. The constructor builds on TryCreate, and the clock readings
 * build on UnixEpoch.
 */
#include "shell/time/DateTime.h"

#include "engine/time/Time.h"

#include <chrono>
#include <stdexcept>

namespace shell {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// The first tick past the range, midnight opening the year 10000, so the greatest valid value is
// one less.
constexpr std::int64_t kEndTicks =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay;

chrono::sys_days DayOf(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date and time is out of range.");
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> made = TryCreate(year, month, day, hour, minute, second);
    if (!made) ThrowOutOfRange();
    *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: DaysInMonth is reached only with a valid year and month. For 2025-02-30
    // it gives 28, and the day fails.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime().AddDays((date - kFirstDay).count()).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::UnixEpoch() {
    // A default sys_days is 1970-01-01, so this adds the 719162 days between the minimum and that
    // date.
    return DateTime().AddDays((chrono::sys_days() - kFirstDay).count());
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

DateTime DateTime::UtcNow() {
    return UnixEpoch().AddMilliseconds(engine::Time::UtcMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().AddSeconds(engine::Time::UtcOffsetSeconds());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(m_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_ticks)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(m_ticks)).c_encoding());
}

DateTime DateTime::Date() const {
    return Add(-TimeOfDay().Ticks, 1);
}

// At most m_ticks / ticksEach whole units can be taken off before the minimum is passed: from 36
// hours, one day may go but not two.
DateTime DateTime::Add(std::int64_t count, std::int64_t ticksEach) const {
    // Checked before multiplying: the count may be any stamp that a server sent.
    if (count < -(m_ticks / ticksEach) || count > (kEndTicks - 1 - m_ticks) / ticksEach) ThrowOutOfRange();
    DateTime sum;
    sum.m_ticks = m_ticks + count * ticksEach;
    return sum;
}

} // namespace shell
