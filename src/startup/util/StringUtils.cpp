/*
 * Turns text into numbers, lists and times, checks it against patterns, and formats numbers for
 * display. The single conversions hide a parse failure behind 0 or the caller's default, so a
 * caller cannot tell it from a real value. The list conversions share ParseList, which splits
 * through ToStrings and so loses empty pieces, while SplitString keeps them. The format checks go
 * through Matches, each with its own pattern.
 */
#include "startup/util/StringUtils.h"

#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <regex>

namespace startup::StringUtils {
namespace {

using std::string;
using std::string_view;

// '@' and '-' are barred only when doubled; a single one may stay.
constexpr string_view kBadTokens[] = {"@@", "+", "'", "--", "%", "^", "&",  "?", "(", ")",  "<",
                                      ">",  "[", "]", "{",  "}", "/", "\\", ";", ":", "\"", "\"\""};

std::optional<int16_t> ParseShort(string_view text) {
    const std::optional<int> number = base::ParseInt(text);
    // Parsed as int and then checked for range, so 40000 counts as a failure instead of wrapping
    // to a negative number.
    return number && std::in_range<int16_t>(*number) ? std::optional(static_cast<int16_t>(*number)) : std::nullopt;
}

// A piece that does not parse becomes defValue and keeps its place: "1,x,3" gives three numbers.
// An empty piece is gone before that, so "1,,3" gives two.
template <class T>
std::vector<T> ParseList(string_view value, Separator strSplit, T defValue, std::optional<T> (*parse)(string_view)) {
    std::vector<T> numbers;
    for (const string& piece : ToStrings(value, strSplit))
        numbers.push_back(parse(piece).value_or(defValue));
    return numbers;
}

bool Matches(string_view value, const char* pattern) {
    // This searches within the text, so a pattern must bring its own anchors to cover the whole of
    // it.
    return std::regex_search(value.begin(), value.end(), std::regex(pattern));
}

bool IsWholeNumber(string_view text) {
    // The test for empty text must come first, since front() needs a character. One leading minus
    // is skipped; a plus, a point or a space fails.
    return !text.empty() && text.find_first_not_of("0123456789", text.front() == '-' ? 1 : 0) == string_view::npos;
}

string WithFirst(string_view value, string (*change)(string_view)) {
    // Only the first byte goes through `change`; the rest is appended as it was.
    return value.empty() ? string() : change(value.substr(0, 1)).append(value.substr(1));
}

} // namespace

int ToInt(string_view value) {
    return base::ParseInt(value).value_or(0);
}

int64_t ToLong(string_view value) {
    return base::ParseInt64(value).value_or(0);
}

float ToFloat(string_view value) {
    return base::ParseFloat(value).value_or(0);
}

double ToDouble(string_view value) {
    return base::ParseDouble(value).value_or(0);
}

int16_t ToShort(string_view value) {
    return ParseShort(value).value_or(0);
}

std::vector<int> ToInts(string_view value, Separator strSplit, int defValue) {
    return ParseList(value, strSplit, defValue, base::ParseInt);
}

std::vector<int64_t> ToLongs(string_view value, Separator strSplit, int64_t defValue) {
    return ParseList(value, strSplit, defValue, base::ParseInt64);
}

std::vector<float> ToFloats(string_view value, Separator strSplit, float defValue) {
    return ParseList(value, strSplit, defValue, base::ParseFloat);
}

std::vector<double> ToDoubles(string_view value, Separator strSplit, double defValue) {
    return ParseList(value, strSplit, defValue, base::ParseDouble);
}

std::vector<int16_t> ToShorts(string_view value, Separator strSplit, int16_t defValue) {
    return ParseList(value, strSplit, defValue, ParseShort);
}

std::vector<string> ToStrings(string_view value, Separator strSplit) {
    // Without a separator the list is empty, which differs from an empty separator, where the
    // whole value is one piece.
    return strSplit ? SplitRemoveEmpty(value, *strSplit) : std::vector<string>();
}

std::vector<string> SplitRemoveEmpty(string_view value, string_view strSplit) {
    std::vector<string> pieces;
    for (size_t from = 0; from < value.size();) {
        // Without a further separator the piece runs to the end, and `from` then passes the size
        // and ends the loop. An empty separator takes that way at once, since searching for it
        // would never advance. "a,,b," gives "a" and "b".
        const size_t to = strSplit.empty() ? value.size() : std::min(value.find(strSplit, from), value.size());
        if (to > from) pieces.emplace_back(value.substr(from, to - from));
        from = to + strSplit.size();
    }
    return pieces;
}

std::optional<std::vector<string>> SplitString(string_view value, string_view strSplit) {
    // Empty text gives no list at all, not a list with one empty piece.
    if (value.empty()) return std::nullopt;
    if (!base::Contains(value, strSplit)) return std::vector{string(value)};

    // The separator is used as a regular expression. Its dots are escaped, so that "." splits
    // "1.2.3" into three and does not match every character.
    const std::regex separator(base::Replace(strSplit, ".", "\\."));
    std::vector<string> pieces;
    const char* rest = value.begin();
    for (std::cregex_iterator match(value.begin(), value.end(), separator), end; match != end; ++match) {
        // The piece is what lies between the last match and this one, and it may be empty.
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    // What follows the last separator; "a," ends with an empty piece.
    pieces.emplace_back(rest, value.end());
    return pieces;
}

int StrToInt(string_view strValue, int defValue) {
    constexpr size_t kMaxLength = 10;
    // Keeps the value within int by its length: ten characters pass only with a leading 0 or 1, so
    // at most 1999999999. "2000000000" gives defValue although an int could hold it, and so does a
    // minus with nine digits.
    const bool fits =
        strValue.size() < kMaxLength || (strValue.size() == kMaxLength && (strValue[0] == '0' || strValue[0] == '1'));
    return fits && IsWholeNumber(strValue) ? base::ParseInt(strValue).value_or(defValue) : defValue;
}

std::chrono::sys_seconds StrToDateTime(string_view strValue, std::chrono::sys_seconds defValue) {
    using namespace std::chrono;
    constexpr size_t kMaxLength = 20;
    // The length is taken before trimming, so surrounding spaces count towards it.
    if (strValue.size() > kMaxLength) return defValue;

    // Brings slashes and the T between date and time to the one spelling that the formats below
    // use.
    const string text = base::Replace(base::Replace(base::Trim(strValue), "/", "-"), "T", " ");
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        // Zeroed for each format, so hours, minutes or seconds that the format lacks count as 0.
        std::tm parts{};
        const char* end = strptime(text.c_str(), format, &parts);
        // tm counts years from 1900 and months from 0.
        const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
        // The format must use up the whole text, or a date followed by other words would pass.
        // ok() refuses a day that its month does not have, which strptime may let through.
        if (end && *end == '\0' && date.ok())
            return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
    }
    return defValue;
}

bool IsNullOrEmpty(std::optional<string_view> value) {
    return !value || value->empty();
}

string Replace(string_view value, string_view oldchar, string_view newchar) {
    return base::Replace(value, oldchar, newchar);
}

string ReplaceBadChar(string_view value) {
    string text(value);
    // The tokens are removed one after the other, each from what the previous ones left.
    for (const string_view token : kBadTokens)
        text = base::Replace(text, token, "");
    return text;
}

bool ChkBadChar(string_view value) {
    return std::ranges::any_of(kBadTokens, [&](string_view token) { return base::Contains(value, token); });
}

bool IsNumber(string_view value) {
    // Takes no sign, and needs a digit before the point; "12." passes.
    return Matches(value, R"(^([0-9])[0-9]*(\.\w*)?$)");
}

bool IsValidEmail(string_view value) {
    return Matches(
        value,
        R"(^([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)");
}

bool IsURL(string_view value) {
    // The scheme is required and the host needs a dot. A port is refused, as no colon may follow
    // the host.
    return Matches(value, R"(^http(s)?://([\w-]+\.)+[\w-]+(/[\w ./?%&=-]*)?$)");
}

bool IsPhoneNumber(string_view value) {
    return Matches(value, R"(^(\d3|\d{3}-)?\d{7,8}$)");
}

bool IsIdentityNumber(string_view value) {
    return Matches(value, R"(^\d{17}[\d|X]|\d{15}$)");
}

string ToLowerCase(string_view value) {
    // Here empty text is an error, whereas ToToLowerFirst gives empty text back.
    if (value.empty()) throw std::out_of_range("The text must have at least one character.");
    return ToToLowerFirst(value);
}

string ToUpperFirst(string_view value) {
    return WithFirst(value, base::ToUpper);
}

string ToToLowerFirst(string_view value) {
    return WithFirst(value, base::ToLower);
}

string FormatInt(int amount) {
    return FormatIntEnglish(amount);
}

string FormatIntEnglish(int number) {
    constexpr const char* kSuffixes[] = {"", "k", "m", "b"};
    // Made a double before abs, because the lowest int has no positive counterpart in int.
    double scaled = std::abs(static_cast<double>(number));
    size_t divisions = 0;
    for (; scaled >= 1000 && divisions + 1 < std::size(kSuffixes); ++divisions)
        scaled /= 1000;
    // Cut to two decimals, not rounded: 1234 becomes 1.234 and then "1.23k", and 999999 stays
    // below "1000k". The sign is added last, so negative numbers are cut towards zero as well.
    return (number < 0 ? "-" : "") + base::ToText(std::floor(scaled * 100) / 100) + kSuffixes[divisions];
}

string ToPercent(float num, int precision, bool omitZero) {
    // Without this, the next line would turn 0 into "000%".
    if (num == 0) return "0%";
    // A whole number needs only two zeros appended, so 2 gives "200%" and the precision is not
    // used.
    if (const string plain = base::ToText(num); IsWholeNumber(plain)) return plain + "00%";

    string text = base::ToText(num * 100, "F" + std::to_string(precision));
    // Zeros are stripped only behind a point, or "50" would shrink to "5". With precision 2, 0.5
    // goes from "50.00" to "50." and then to "50".
    if (omitZero && base::Contains(text, ".")) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text + "%";
}

std::optional<std::vector<std::pair<int, int>>> StringToTupleList(string_view input) {
    // Finds pairs anywhere and skips the text between them, so "[1,2],[3, 4]" gives (1, 2) and (3,
    // 4). A pair with a sign does not match.
    static const std::regex kPair(R"(\[\s*(\d+)\s*,\s*(\d+)\s*\])");
    std::vector<std::pair<int, int>> pairs;
    for (std::cregex_iterator match(input.begin(), input.end(), kPair), end; match != end; ++match)
        pairs.emplace_back(std::stoi((*match)[1]), std::stoi((*match)[2]));
    return pairs.empty() ? std::nullopt : std::optional(std::move(pairs));
}

} // namespace startup::StringUtils
