// Days, weeks and months on the game clock, which runs five hours behind UTC. Stamps are Unix seconds.
#pragma once

#include <cstdint>
#include <string>

namespace backend {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// Each counts up by one at its turn: midnight, Monday, the first of the month.
int DayOf(std::int64_t stamp);
int WeekOf(std::int64_t stamp);
int MonthOf(std::int64_t stamp);

/// Both count from 1, the week from Monday.
int WeekdayOf(std::int64_t stamp);
int DayOfMonth(std::int64_t stamp);
/// The stamp of a day's midnight.
int StartOfDay(int day);

/// "2026-12-31", for a day as DayOf counts them, and back. Text that is no date gives day 0.
std::string DateText(int day);
int DayOfDate(const std::string& text);

} // namespace backend
