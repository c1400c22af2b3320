/*
 * Derives the game's time from the device clock plus a stored offset in milliseconds.
 * GetServerTimestamp asks the server for its time and stores the difference; until an offset is
 * stored it is 0 and the device clock counts alone. The calendar questions and countdowns start
 * from BeiJingDateTime, the stamp comparisons from BeiJingTimeStampSeconds, and both include the
 * offset. The rest converts between stamps, dates, durations and text.
 */
#include "shell/time/TimeUtils.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Text.h"
#include "engine/time/Time.h"
#include "framework/localization/LocalizationComponent.h"
#include "server/records/LoginRecords.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace shell::TimeUtils {
namespace {

using base::Format;

// Added to UTC, so the game's day changes at 05:00 UTC.
constexpr int kGameClockHours = -5;
constexpr int kShownStampHours = 8;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// Holidays, and the weekend days that are worked to make up for them.
constexpr ConstantSet<4> jrdate_2025{{"2024-10-09", "2025-01-01", "2025-01-02", "2025-01-03"}};
constexpr ConstantSet<1> txrq_2025{{"2025-01-04"}};

struct ServerClock {
    std::int64_t offset = 0;
};

// Subtracts in unsigned arithmetic, where overflow wraps, because signed overflow with an extreme
// stamp would be undefined. A stamp in the future gives a negative result.
std::int64_t SecondsSince(std::int64_t stamp) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(BeiJingTimeStampSeconds()) -
                                     static_cast<std::uint64_t>(stamp));
}

} // namespace

DateTime NowLocalTime() {
    return DateTime::UtcNow();
}

std::int64_t TimeStampOffset() {
    const GameConfig* config = CustomGameEntry::GameConfig();
    // The stored offset is only bypassed here, not cleared, so it counts again once the flag is
    // off. Without a config the stored offset applies.
    return config && config->IsCanEditLocalTime ? 0 : base::Static<ServerClock>().offset;
}

void SetTimeStampOffset(std::int64_t offset) {
    base::Static<ServerClock>().offset = offset;
}

// Only makes the request: the old offset stays in force until a reply is handled.
void SetTimeStampOffset() {
    GetServerTimestamp();
}

void GetServerTimestamp(base::Action<std::int64_t> callback) {
    const auto onReply = [callback](const std::shared_ptr<server::ServerTimestamp>& reply) {
        // A null reply leaves the old offset alone and hands the callback 0. Otherwise a server
        // 1.5 seconds ahead of the device stores 1500.
        if (reply)
            SetTimeStampOffset((ToDateTimeByUnixTime(0).AddMilliseconds(reply->server_time) - NowLocalTime()).Ticks /
                               TimeSpan::kTicksPerMillisecond);
        callback(reply ? reply->server_time : 0);
    };
    CustomGameEntry::HttpRequestManager()->HttpGetRequest<server::ServerTimestamp>(
        CustomGameEntry::GameConfig()->ServerTimeUrl, onReply,
        [] { startup::Logger::Error("获取淘宝服务器时间失败"); });
}

// At 03:00 UTC this still shows 22:00 of the day before.
DateTime BeiJingDateTime() {
    return NowLocalTime().AddMilliseconds(TimeStampOffset()).AddHours(kGameClockHours);
}

std::string BeiJingTimeToString() {
    return DateTimeToString(BeiJingDateTime());
}

std::int64_t BeiJingTimeStampMilliseconds() {
    return engine::Time::UtcMilliseconds() + TimeStampOffset();
}

std::int64_t BeiJingTimeStampSeconds() {
    return BeiJingTimeStampMilliseconds() / 1000;
}

// For the same moment this reads 13 hours ahead of BeiJingDateTime, so the two must not be
// compared or subtracted.
DateTime TimeStampSecondsToBeijingTime(std::int64_t timeStamp) {
    return ToDateTimeByUnixTime(timeStamp).AddHours(kShownStampHours);
}

int GetTodayHours(int timeStamp) {
    return TimeStampSecondsToBeijingTime(timeStamp).Hour();
}

DateTime ToDateTimeByUnixTime(std::int64_t unixTime) {
    return DateTime::UnixEpoch().AddSeconds(unixTime);
}

// Reads the value as UTC. One taken from the game clock would give a stamp 18000 seconds too
// small.
std::int64_t ToUnixTimeByDateTime(DateTime dateTime) {
    return (dateTime - DateTime::UnixEpoch()).Ticks / TimeSpan::kTicksPerSecond;
}

std::string DateTimeToString(DateTime dateTime) {
    return Format("{0:D3}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", dateTime.Year(), dateTime.Month(), dateTime.Day(),
                  dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

std::string DateTimeToYYMMDD(DateTime dateTime) {
    return Format("{0:D4}-{1:D2}-{2:D2}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

DateTime DateStringToDate(std::string_view date) {
    if (const std::vector<std::string> parts = base::Split(date, '-'); parts.size() == 3) {
        // A part that is not a number becomes 0, which TryCreate refuses as a year, month or day.
        const auto number = [&](int index) { return base::ParseInt(parts[index]).value_or(0); };
        // Writing it back rejects every looser spelling, such as 2025-1-4.
        const std::optional<DateTime> parsed = DateTime::TryCreate(number(0), number(1), number(2));
        if (parsed && DateTimeToYYMMDD(*parsed) == date) return *parsed;
    }
    base::Log(base::LogLevel::Error, "TryParseExact failed {}", date);
    return {};
}

int GetSecondsToZero() {
    const DateTime now = BeiJingDateTime();
    // The day is added before the time is cut off, which gives the coming midnight: 30 seconds
    // away at 23:59:30, a full 86400 at midnight itself.
    return base::ToInt((now.AddDays(1).Date() - now).TotalSeconds());
}

DateTime GetNextMonthFirstDay() {
    const DateTime now = BeiJingDateTime();
    return now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
}

// Days truncates toward zero before 1 is added: 5 hours ahead gives 1, 25 hours ahead gives 2, and
// 5 hours past still gives 1.
int GetDaysToTime(DateTime time) {
    return (time - BeiJingDateTime()).Days() + 1;
}

bool IsReachDay(int day) {
    return BeiJingDateTime().Day() >= day;
}

DateTime GetNextMonday() {
    const DateTime today = BeiJingDateTime().Date();
    // Sunday is day 0 and needs its own case, since 8 - 0 would skip a week. Wednesday, day 3,
    // moves on 5 days.
    return today.AddDays(today.DayOfWeek() == 0 ? 1 : 8 - today.DayOfWeek());
}

int GetDayOfWeek() {
    const int day = BeiJingDateTime().DayOfWeek();
    return day == 0 ? 7 : day;
}

DateTime AddSecondFromNow(int second) {
    return BeiJingDateTime().AddSeconds(second);
}

DateTime GetDataTimeByHour(int hour) {
    const DateTime now = BeiJingDateTime();
    const DateTime today = now.Date().AddHours(hour);
    // At 14:30, hour 14 gives tomorrow and hour 15 today. At exactly 14:00:00, hour 14 is still
    // today.
    return today < now ? today.AddDays(1) : today;
}

// Counts spans of 24 hours from the stamp itself, not midnights: 86399 seconds later is day 1,
// 86400 is day 2.
int CalculateDaysFromNow(int timestamp) {
    return static_cast<int>(SecondsSince(timestamp) / kSecondsPerDay + 1);
}

bool CheckIsInRange(std::int64_t startTimeStamp, std::int64_t endTimeStamp) {
    const std::int64_t now = BeiJingTimeStampSeconds();
    return startTimeStamp <= now && now <= endTimeStamp;
}

bool GetIsWorkDay(DateTime time) {
    const std::string date = DateTimeToYYMMDD(time);
    // Holidays are tested first and win over the weekday: Wednesday 2025-01-01 is off, while
    // Saturday 2025-01-04 is worked.
    if (jrdate_2025.Contains(date)) return false;
    return txrq_2025.Contains(date) || (time.DayOfWeek() >= 1 && time.DayOfWeek() <= 4);
}

// Hours do not wrap into days, so 90000 seconds in type 2 is 25:00:00. Types 4 and 5 drop whole
// hours: 3725 seconds in type 5 is 02:05. Another type gives empty text.
std::string ToTimeString(int time, int strType) {
    const int h = time / kSecondsPerHour, m = time % kSecondsPerHour / 60, s = time % 60;
    switch (strType) {
    case 1: return Format("{0:D2}:{1:D2}:{2:D2}.{3:D3}", h, m, s, 0);
    case 2: return Format("{0:D2}:{1:D2}:{2:D2}", h, m, s);
    case 3: return Format("{0:D2}:{1:D2}", h, m);
    case 4: return Format("{0:D2}:{1:D2}.{2:D3}", m, s, 0);
    case 5: return Format("{0:D2}:{1:D2}", m, s);
    case 6: return Format("{0:D2}.{1:D3}", s, 0);
    default: return {};
    }
}

// For 90061 seconds, type 2 gives "1 d 1 h 1 m" and type 3 "1 h 1 m 1 s".
std::string ToDeadLineString(double time, int stringType) {
    const TimeSpan span = TimeSpan::FromSeconds(base::ToInt(time));
    switch (stringType) {
    case 1: return Format("{0} d {1} h", span.Days(), span.Hours());
    case 2: return Format("{0} d {1} h {2} m", span.Days(), span.Hours(), span.Minutes());
    case 3: return Format("{0} h {1} m {2} s", span.Hours(), span.Minutes(), span.Seconds());
    default: return "Unknown Format";
    }
}

std::string GetAccumlateTime(std::int64_t startTimeStamp, int stringType) {
    return ToDeadLineString(static_cast<int>(SecondsSince(startTimeStamp)), stringType);
}

// Takes a length in seconds, not a moment. Hours run on past a day: 90061 gives "25 h 1 m 1 s".
std::string GetStampToTime(std::int64_t timestamp) {
    const int seconds = static_cast<int>(timestamp);
    return Format("{0} h {1} m {2} s", seconds / kSecondsPerHour, seconds % kSecondsPerHour / 60, seconds % 60);
}

int SecondToHour(int time) {
    return base::RoundToInt(static_cast<float>(time) / kSecondsPerHour);
}

// Whole days fall into steps: 24 to 71 hours read as 1 day, 72 to 167 as 3, and everything from
// 168 as 7.
std::string HourToDays(int hour) {
    if (hour == 0) return "Just now";
    if (hour < 24) return framework::JoinWords(hour, "Hours Ago");
    if (hour < 3 * 24) return framework::JoinWords(1, "Days Ago");
    return framework::JoinWords(hour < 7 * 24 ? 3 : 7, "Days Ago");
}

std::string CaculateDaysToMinute(DateTime dateTime) {
    const TimeSpan left = dateTime - BeiJingDateTime();
    return left.Ticks < 0 ? "Ended" : ToDeadLineString(left.TotalSeconds(), 2);
}

std::string CaculateHoursToSecond(DateTime dateTime) {
    const TimeSpan left = dateTime - BeiJingDateTime();
    // Hours wraps at 24, so whole days are not shown: 25 hours left reads 01:00:00.
    return left.Ticks < 0 ? "Ended" : Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace shell::TimeUtils
