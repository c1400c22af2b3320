// `Util`'s enum and text helpers: what turns numbers, times, colours and result codes into what the screens show.
// Its other members are in MathUtil.h, AnimationUtil.h, Collections.h and SceneUtil.h.
#pragma once

#include "base/Format.h"
#include "base/Math.h"
#include "shell/constants/Enums.h"
#include "shell/time/DateTime.h"

#include <typeinfo>

namespace shell::Util {

namespace detail {
std::string Describe(std::span<const base::EnumMember> members, int value);
void LogUnknownEnumName(std::string_view name);
void LogMissingProperty(bool hasObject, std::string_view propertyName);
std::string& ClearedBuilder();
} // namespace detail

// The member's description, else its name. A number that is no member logs an error and gives the empty text.
template <base::DescribedEnum E>
std::string GetDescription(E value) {
    return detail::Describe(base::EnumMembers<E>(), static_cast<int>(value));
}

// An unknown name logs an error and gives the zero value.
template <base::DescribedEnum E>
E GetEnumValue(std::string_view name) {
    const std::optional<E> value = base::ParseEnum<E>(name);
    if (!value) detail::LogUnknownEnumName(name);
    return value.value_or(E{});
}

template <class To, class From>
To ConvertToEnumValue(From value) {
    return static_cast<To>(static_cast<int>(value));
}

template <class E>
E AddFlag(E& value, E flag) {
    return value = static_cast<E>(static_cast<int>(value) | static_cast<int>(flag));
}

template <class E>
E RemoveFlag(E& value, E flag) {
    return value = static_cast<E>(static_cast<int>(value) & ~static_cast<int>(flag));
}

// A field of a record with a field list, by name. Throws std::bad_cast when the field is no T.
template <class T, class Record>
T GetPropertyValue(const Record* obj, std::string_view propertyName) {
    std::optional<T> found;
    if (obj)
        obj->VisitFields([&]<class Field>(std::string_view name, const Field& field) {
            if (name != propertyName) return;
            if constexpr (std::is_same_v<Field, T>)
                found = field;
            else
                throw std::bad_cast();
        });
    if (!found) detail::LogMissingProperty(obj != nullptr, propertyName);
    return found.value_or(T{});
}

// "Level 5", parted as the language parts two words.
std::string LevelText(int level);

// 999, 1.5K, 1.23M: cut, not rounded, to two decimals.
std::string FormatInt(int number);
std::string FormatIntEnglish(int number);
double KeepTwoDecimal(int number);

// 23:59:59 on the game clock: today, on this week's Sunday, on this month's last day.
DateTime GetTodayEndTime();
DateTime GetWeekEndTime();
DateTime GetMonthEndTime();
// "1 d 2 h 3 m 4 s" until a moment on the game clock. Without `showDays` whole days are dropped.
std::string GetCountdownTime(DateTime target, bool showDays);
std::string FormatCountdown(TimeSpan left, bool showDays);

// A server stamp as wall time at UTC+8; the device's local time if the stamp is out of range.
class TimeStampConverter {
public:
    explicit TimeStampConverter(std::int64_t seconds);

    DateTime Time() const { return _time; }
    int Year() const { return _time.Year(); }
    int Month() const { return _time.Month(); }
    int Day() const { return _time.Day(); }
    int Hour() const { return _time.Hour(); }
    int Minute() const { return _time.Minute(); }

private:
    DateTime _time;
};

namespace ColorSample {
inline constexpr base::Color Brown = base::Color::Rgb(0xCB954C);
}

// Hexadecimal digits with any number of "#"; white when there are none or they are no colour.
base::Color GetColorByString(std::string_view text);
// Both throw for a quality that the colour table lacks.
base::Color GetQualityColor(int quality);
base::Color GetQualityLightColor(int quality);
// `color` is hexadecimal digits without "#".
std::string ChangeRichTextColor(std::string_view text, std::string_view color);

// Shows the text of a server result code as a tip.
void ToastByCode(int code, bool isError = false);
// Where the value lies in its line's range, from 1 to 7.
int GetLineQuality(int phase, std::string_view attribute, int value);

bool IsServerNormalDataStr(std::string_view text);
std::string EncodeToBase64(std::string_view text);
std::optional<std::string> DecodeFromBase64(std::optional<std::string_view> text);
// Indents JSON for a log without parsing it, so brackets and commas inside texts break lines too.
std::string JsonStringFormat(std::string_view json);
// Only a sentence that is exactly a stop word counts.
bool CheckStopWords(std::string_view sentence);

// The values joined in one shared buffer, which the next call overwrites.
template <class... Values>
std::string& StringBuilder(const Values&... values) {
    std::string& builder = detail::ClearedBuilder();
    ((builder += base::ToText(values)), ...);
    return builder;
}

} // namespace shell::Util
