/*
 * Shifts a stamp back by kBehindUtc and floors it to a whole day number, from which week, month
 * and weekday are worked out; StartOfDay adds the five hours back.
 */
#include "backend/Calendar.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <chrono>

namespace backend {
namespace {

using namespace std::chrono;

constexpr hours kBehindUtc{5};

year_month_day DateOf(int day) {
    return sys_days(days(day));
}

} // namespace

int DayOf(std::int64_t stamp) {
    // Floors instead of truncating, so a stamp below 18000 falls on day -1 or earlier, not on day
    // 0.
    return static_cast<int>(floor<days>(seconds(stamp) - kBehindUtc).count());
}

// Day 0 was a Thursday.
int WeekOf(std::int64_t stamp) {
    return (DayOf(stamp) + 3) / 7;
}

int MonthOf(std::int64_t stamp) {
    const year_month_day date = DateOf(DayOf(stamp));
    // December 2026 gives 24324 and January 2027 gives 24325.
    return int(date.year()) * 12 + static_cast<int>(unsigned(date.month()));
}

int WeekdayOf(std::int64_t stamp) {
    // Day 4, a Monday, gives (4 + 3) % 7 + 1 = 1.
    return (DayOf(stamp) + 3) % 7 + 1;
}

int DayOfMonth(std::int64_t stamp) {
    return static_cast<int>(unsigned(DateOf(DayOf(stamp)).day()));
}

int StartOfDay(int day) {
    return static_cast<int>(seconds(days(day) + kBehindUtc).count());
}

std::string DateText(int day) {
    const year_month_day date = DateOf(day);
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

int DayOfDate(const std::string& text) {
    const std::vector<std::string> parts = base::Split(text, '-');
    if (parts.size() != 3) return 0;
    // A month or day that is no number becomes 0, which ok() rejects below, as it does February
    // 30.
    const auto number = [&](int index) { return base::ParseInt(parts[index]).value_or(0); };
    const year_month_day date{year(number(0)), month(number(1)), day(number(2))};
    return date.ok() ? static_cast<int>(sys_days(date).time_since_epoch().count()) : 0;
}

} // namespace backend
