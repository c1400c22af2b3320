/*
 * Implements the text helpers as free functions without shared state. The number parsers all go
 * through ParseNumber, which trims first, and the case functions through ShiftLetters, which
 * leaves bytes outside one 26-letter range alone. The UTF-16 functions decode to code points with
 * ToUtf32, so they count malformed input as its replacement characters. Functions that return a
 * string_view point into the caller's text, which must outlive the result.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace base {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus, so one is dropped: "+5" gives 5. "+-5" keeps its plus and
    // fails, where dropping it would have yielded -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end counts as failure, so "12px" gives nullopt, as do empty text and a
    // number out of range for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

int Utf16Units(char32_t character) {
    // Characters beyond the basic plane take a surrogate pair.
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With ',' as separator, "a,,b" gives "a", "" and "b"; the remainder after the last separator
    // is added below the loop, even when empty.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // After a last token that reaches the end of the text, end is npos: substr clamps the length,
    // and the next search from npos finds nothing, which ends the loop.
    for (std::size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    // For text that is all white space the search returns npos, so min removes everything; below,
    // npos + 1 then wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpace)));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, hence the check. Inserted text isn't searched
    // again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string ToUtf32(std::string_view text) {
    std::string valid;
    // The unchecked decoder below does no validation, so malformed sequences must be replaced
    // first.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

void MendUtf8(std::string& text) {
    // Well-formed text returns without any allocation; otherwise the part before the first bad
    // byte is copied as it is and only the rest is mended.
    const auto bad = utf8::find_invalid(text.begin(), text.end());
    if (bad == text.end()) return;
    std::string mended(text.begin(), bad);
    mended.reserve(text.size() + 16);
    utf8::replace_invalid(bad, text.end(), std::back_inserter(mended));
    text = std::move(mended);
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char32_t character : ToUtf32(text))
        units += Utf16Units(character);
    return units;
}

std::string TruncateUtf16(std::string_view text, int units) {
    std::u32string kept;
    for (const char32_t character : ToUtf32(text)) {
        // Stops at the first character that doesn't fit, so a surrogate pair is never split: with
        // 2 units, "a😀b" leaves 1 after "a", the emoji needs 2, and the result is "a".
        if ((units -= Utf16Units(character)) < 0) break;
        kept += character;
    }
    return ToUtf8(kept);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Works byte by byte, so "é" becomes "%C3%A9".
        if (plain || Contains("-._~", {&c, 1}))
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie inside the text and both must be hexadecimal; otherwise the percent
        // sign is kept as it stands, as in "100%" or "%4G". A plus sign isn't turned into a space.
        const bool escape =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        result += escape ? static_cast<char>(byte) : text[i];
        if (escape) i += 2;
    }
    return result;
}

} // namespace base
