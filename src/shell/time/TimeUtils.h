// The one place that decides what "now" is. The device clock is corrected by an offset fetched once from the server.
// Two fixed zones are in use: the game clock (UTC-5) decides "today", midnight and weekdays, while server stamps are
// shown as wall time at UTC+8. Comparisons with server stamps use the Unix stamp, which has no zone.
#pragma once

#include "base/Delegate.h"
#include "shell/time/DateTime.h"

#include <string>
#include <string_view>

namespace shell::TimeUtils {

// The device's clock in UTC, uncorrected.
DateTime NowLocalTime();
// Server clock minus device clock in milliseconds; 0 while testers may edit the local time.
std::int64_t TimeStampOffset();
void SetTimeStampOffset(std::int64_t offset);
// Fetches the offset from the server.
void SetTimeStampOffset();
void GetServerTimestamp(base::Action<std::int64_t> callback = {});

// The game clock.
DateTime BeiJingDateTime();
std::string BeiJingTimeToString();
// The synchronised Unix stamp.
std::int64_t BeiJingTimeStampMilliseconds();
std::int64_t BeiJingTimeStampSeconds();

// A server stamp as wall time at UTC+8, and the hour of that.
DateTime TimeStampSecondsToBeijingTime(std::int64_t timeStamp);
int GetTodayHours(int timeStamp);
DateTime ToDateTimeByUnixTime(std::int64_t unixTime);
std::int64_t ToUnixTimeByDateTime(DateTime dateTime);
// 2025/01/04 13:05:09
std::string DateTimeToString(DateTime dateTime);
// 2025-01-04, and back; text of any other shape gives the minimum date.
std::string DateTimeToYYMMDD(DateTime dateTime);
DateTime DateStringToDate(std::string_view date);

int GetSecondsToZero();
DateTime GetNextMonthFirstDay();
int GetDaysToTime(DateTime time);
bool IsReachDay(int day);
// On a Monday, the one a week later.
DateTime GetNextMonday();
// Monday 1 to Sunday 7.
int GetDayOfWeek();
DateTime AddSecondFromNow(int second);
// The next time the game clock shows that hour.
DateTime GetDataTimeByHour(int hour);
// Which day since the stamp it is now, counting from 1.
int CalculateDaysFromNow(int timestamp);
// Both ends count.
bool CheckIsInRange(std::int64_t startTimeStamp, std::int64_t endTimeStamp);
// Monday to Thursday, but for the listed holidays and make-up days.
bool GetIsWorkDay(DateTime time);

// By type: 1 hh:mm:ss.000, 2 hh:mm:ss, 3 hh:mm, 4 mm:ss.000, 5 mm:ss, 6 ss.000.
std::string ToTimeString(int time, int strType);
// By type: 1 days and hours, 2 days to minutes, 3 hours to seconds with whole days dropped.
std::string ToDeadLineString(double time, int stringType);
std::string GetAccumlateTime(std::int64_t startTimeStamp, int stringType);
std::string GetStampToTime(std::int64_t timestamp);
int SecondToHour(int time);
std::string HourToDays(int hour);
// Countdowns to a moment on the game clock; "Ended" once it has passed.
std::string CaculateDaysToMinute(DateTime dateTime);
std::string CaculateHoursToSecond(DateTime dateTime);

} // namespace shell::TimeUtils
