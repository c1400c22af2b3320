// Everyday work on UTF-8 text. None of it depends on the locale, and none of it throws on bad input.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Keeps empty pieces, so there is always at least one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at any of the separators and leaves out empty pieces.
[[nodiscard]] std::vector<std::string> Tokens(std::string_view text, std::string_view separators = " \t\r\n");
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string ToLower(std::string_view text); ///< ASCII letters only.
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool Contains(std::string_view text, std::string_view piece);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the number, but for white space round it and a leading sign.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

/// Malformed bytes become U+FFFD.
[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);
/// Makes each malformed sequence U+FFFD, as ToUtf32 does, in the text itself: one that is well formed is left as it is.
void MendUtf8(std::string& text);
/// Limits on typed text count UTF-16 units, as the server does.
[[nodiscard]] int Utf16Length(std::string_view text);
/// The longest run of whole characters that fits in `units`.
[[nodiscard]] std::string TruncateUtf16(std::string_view text, int units);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

[[nodiscard]] std::string PercentEncode(std::string_view text);
[[nodiscard]] std::string PercentDecode(std::string_view text);

} // namespace base
