// Text functions shared by the whole client: lenient number parsing, typed lists, the compact number and percent
// texts of the screens, the banned-word check and a few validators.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace startup::StringUtils {

// 0 when the text is not a number of that type.
int ToInt(std::string_view value);
int64_t ToLong(std::string_view value);
float ToFloat(std::string_view value);
double ToDouble(std::string_view value);
int16_t ToShort(std::string_view value);

// Empty pieces are dropped; a piece that does not parse gives defValue. No separator gives an empty list.
using Separator = std::optional<std::string_view>;
std::vector<int> ToInts(std::string_view value, Separator strSplit, int defValue = 0);
std::vector<int64_t> ToLongs(std::string_view value, Separator strSplit, int64_t defValue = 0);
std::vector<float> ToFloats(std::string_view value, Separator strSplit, float defValue = 0);
std::vector<double> ToDoubles(std::string_view value, Separator strSplit, double defValue = 0);
std::vector<int16_t> ToShorts(std::string_view value, Separator strSplit, int16_t defValue = 0);
std::vector<std::string> ToStrings(std::string_view value, Separator strSplit);
std::vector<std::string> SplitRemoveEmpty(std::string_view value, std::string_view strSplit);
// Keeps empty pieces. The separator is a pattern in which only the dot is literal.
std::optional<std::vector<std::string>> SplitString(std::string_view value, std::string_view strSplit);

// Strict: an optional minus and digits, ten characters only when the first is 0 or 1.
int StrToInt(std::string_view strValue, int defValue = -1);
// "2024-05-01" or "2024/5/1", optionally followed by a time of day.
std::chrono::sys_seconds StrToDateTime(std::string_view strValue, std::chrono::sys_seconds defValue);

bool IsNullOrEmpty(std::optional<std::string_view> value);
std::string Replace(std::string_view value, std::string_view oldchar, std::string_view newchar);
std::string ReplaceBadChar(std::string_view value);
bool ChkBadChar(std::string_view value);
bool IsNumber(std::string_view value);
bool IsValidEmail(std::string_view value);
bool IsURL(std::string_view value);
bool IsPhoneNumber(std::string_view value);
bool IsIdentityNumber(std::string_view value);
// Lowers the first character only, which must exist.
std::string ToLowerCase(std::string_view value);
std::string ToUpperFirst(std::string_view value);
std::string ToToLowerFirst(std::string_view value);

// 1500 is "1.5k". Decimals are cut, never rounded, so a player never sees more than they own.
std::string FormatInt(int amount);
std::string FormatIntEnglish(int number);
std::string ToPercent(float num, int precision = 0, bool omitZero = false);

// Whether a banned word occurs anywhere in the text, in any letter case.
bool CheckStopWords(std::string_view sentence);

// Every "[1, 2]" of the text in order; none when there is no such pair.
std::optional<std::vector<std::pair<int, int>>> StringToTupleList(std::string_view input);

} // namespace startup::StringUtils
