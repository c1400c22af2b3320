/*
 * Turns numbers, times, colours, codes and encoded texts into what screens and logs can use, in
 * small functions that mostly stand alone. Bad input is often logged and answered with a stand-by
 * such as the empty text, white, the local time or no value, so callers seldom need to catch
 * anything. Ends of periods and countdowns read the same TimeUtils clock, which lets one be
 * subtracted from the other. The detail functions do the work behind the header's templates that
 * does not depend on a type.
 */
#include "shell/util/Util.h"

#include "base/Bytes.h"
#include "base/Context.h"
#include "base/Log.h"
#include "base/Text.h"
#include "config/content/EquipmentTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "engine/asset/Assets.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/time/TimeUtils.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>

namespace shell::Util {
namespace {

using base::LogLevel;
using startup::Logger;

// Goes to the next midnight and one second back: 15:30 on 14 May gives 23:59:59 on 14 May.
DateTime EndOfDay(DateTime day) {
    return day.Date().AddDays(1).AddSeconds(-1);
}

// OpenSSL works on unsigned char where texts hold char. This overload is for reading, the next for
// writing.
const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

// A member without a description is shown by its name. The number need not be a member, since an
// enum can be cast from any int.
std::string detail::Describe(std::span<const base::EnumMember> members, int value) {
    const auto member = std::ranges::find(members, value, &base::EnumMember::value);
    if (member != members.end()) return std::string(member->description ? member->description : member->name);
    Logger::Error("GetDescription failed, enum: " + std::to_string(value));
    return {};
}

void detail::LogUnknownEnumName(std::string_view name) {
    Logger::Error(fmt::format("Enum.TryParse failed, name: {}", name));
}

void detail::LogMissingProperty(bool hasObject, std::string_view propertyName) {
    if (hasObject)
        base::Log(LogLevel::Error, "GetPropertyValue error, propertyName: {}", propertyName);
    else
        base::Log(LogLevel::Error, "GetPropertyValue error, obj is null, propertyName: {}", propertyName);
}

// Clearing keeps the reserved room, so short texts need no new allocation. A reference kept from
// an earlier call sees the new text.
std::string& detail::ClearedBuilder() {
    struct Builder {
        Builder() { text.reserve(200); }
        std::string text;
    };
    std::string& text = base::Static<Builder>().text;
    text.clear();
    return text;
}

std::string LevelText(int level) {
    return framework::JoinWords("Level", level);
}

std::string FormatInt(int number) {
    return FormatIntEnglish(number);
}

// 1234567 is divided twice to 1.234567, cut to 1.23 and given "M". The sign is set apart first, so
// that floor cuts negative numbers towards zero too: -1239 gives "-1.23K".
std::string FormatIntEnglish(int number) {
    constexpr std::array kSuffixes{"", "K", "M", "B"};
    // Widened before abs, because the smallest int has no positive counterpart in int.
    double size = std::abs(static_cast<double>(number));
    std::size_t suffix = 0;
    for (; size >= 1000 && suffix + 1 < kSuffixes.size(); ++suffix)
        size /= 1000;
    return (number < 0 ? "-" : "") + base::ToText(std::floor(size * 100) / 100) + kSuffixes[suffix];
}

double KeepTwoDecimal(int number) {
    return base::RoundHalfEven(number, 2);
}

DateTime GetTodayEndTime() {
    return EndOfDay(TimeUtils::BeiJingDateTime());
}

DateTime GetWeekEndTime() {
    return TimeUtils::GetNextMonday().AddSeconds(-1);
}

DateTime GetMonthEndTime() {
    return TimeUtils::GetNextMonthFirstDay().AddSeconds(-1);
}

std::string GetCountdownTime(DateTime target, bool showDays) {
    return FormatCountdown(target - TimeUtils::BeiJingDateTime(), showDays);
}

// Hours() is only the part below a day, so 1 day and 2 hours without `showDays` reads "2 h 0 m 0
// s".
std::string FormatCountdown(TimeSpan left, bool showDays) {
    if (showDays)
        return base::Format("{0} d {1} h {2} m {3} s", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    return base::Format("{0} h {1} m {2} s", left.Hours(), left.Minutes(), left.Seconds());
}

TimeStampConverter::TimeStampConverter(std::int64_t seconds) {
    try {
        // Only std::out_of_range is caught; another exception would leave the constructor.
        _time = TimeUtils::TimeStampSecondsToBeijingTime(seconds);
    } catch (const std::out_of_range& error) {
        base::LogLine(LogLevel::Error, error.what());
        _time = DateTime::Now();
    }
}

base::Color GetColorByString(std::string_view text) {
    // Every "#" goes and one is put in front, so "FF0000" and "#FF0000" parse alike.
    return base::Color::Parse("#" + base::Replace(text, "#", "")).value_or(base::kWhite);
}

base::Color GetQualityColor(int quality) {
    const config::QColorConfig& row = config::Tb().QColor->Get(quality);
    // The table holds channels from 0 to 255 and a colour wants 0 to 1: 51 becomes 0.2.
    const auto channel = [](int byte) { return static_cast<float>(byte) / 255; };
    return {channel(row.R), channel(row.G), channel(row.B), 1};
}

base::Color GetQualityLightColor(int quality) {
    return GetColorByString(config::Tb().QColor->Get(quality).LightCode);
}

std::string ChangeRichTextColor(std::string_view text, std::string_view color) {
    return fmt::format("<#{}>{}</color>", color, text);
}

// A code without a row shows the player nothing and leaves only a log line.
void ToastByCode(int code, bool isError) {
    if (const config::CodeConfig* row = config::Tb().TbCode->GetOrDefault(code))
        ui::UIExtension::OpenTips(row->Code, isError);
    else
        base::LogLine(LogLevel::Info, "code数据异常");
}

// With Min 10 and Max 80 a step is 10, so 35 gives 1 + 25 / 10 = 3. A missing rule gives 1.
int GetLineQuality(int phase, std::string_view attribute, int value) {
    constexpr int kBest = 7;
    const config::LinesConfig* rule = config::Tb().TbLines->GetLinesConfig(phase, attribute);
    if (!rule || value <= rule->Min) return 1;
    const int step = (rule->Max - rule->Min) / kBest;
    // A range narrower than 7 has step 0, and the test comes before the division. The cap is
    // needed as the step is rounded down: with 0 to 20 it is 2, and 17 would give 9.
    return value >= rule->Max || step == 0 ? kBest : std::min(1 + (value - rule->Min) / step, kBest);
}

bool IsServerNormalDataStr(std::string_view text) {
    return text.starts_with('{') && text.ends_with('}');
}

std::string EncodeToBase64(std::string_view text) {
    return base::ToBase64(text);
}

std::optional<std::string> DecodeFromBase64(std::optional<std::string_view> text) {
    if (!text) {
        base::LogLine(LogLevel::Error, "Base64 input is null: there is nothing to decode.");
        return std::nullopt;
    }
    const std::string digits = base::Join(base::Tokens(*text), "");
    // Counts from the first "=" to the end; without one, find gives npos and min turns the count
    // into 0.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string decoded(digits.size(), '\0');
    const int length =
        EVP_DecodeBlock(BytesOf(decoded), BytesOf(std::string_view(digits)), static_cast<int>(digits.size()));
    // The decoder reads "=" as zero bits wherever it stands, so signs in the middle have to be
    // refused here.
    if (length < 0 || padding > 2 || (padding > 0 && !digits.ends_with('='))) {
        base::LogLine(LogLevel::Error, "Base64 decoding failed: the text is not Base64.");
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes: "TWE=" gives 3 bytes, of which the first 2, "Ma",
    // are kept.
    decoded.resize(length - padding);
    return decoded;
}

std::string JsonStringFormat(std::string_view json) {
    constexpr int kLongest = 8000;
    if (base::Utf16Length(json) > kLongest) return std::string(json);

    std::string out;
    int depth = 0;
    // Surplus closing brackets take the depth below zero, and a negative count would make append
    // throw.
    const auto breakLine = [&] { out.append("\n").append(std::max(depth, 0), '\t'); };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        const bool opens = c == '{' || c == '[', closes = c == '}' || c == ']';
        // A comma is drawn onto the line of the character before it, so "}," stays together, and
        // the loop then skips it.
        const bool takesComma = !opens && json.substr(i + 1).starts_with(',');
        // Changed before the breaks, so a closing bracket stands as far in as the line that opened
        // it.
        depth += opens - closes;
        if (closes) breakLine();
        out += c;
        if (takesComma) out += json[++i];
        if (opens || closes || takesComma) breakLine();
    }
    return out;
}

// If the list cannot be read it counts as empty, and no sentence is a stop word.
bool CheckStopWords(std::string_view sentence) {
    const std::vector<std::string> words = base::Tokens(engine::Assets::Read("Texts/stop_words").value_or(""), "|\r\n");
    return std::ranges::find(words, sentence) != words.end();
}

} // namespace shell::Util
