/*
 * Text is parsed by MaskJsonForLog and walked on a copy by MaskTokenForLog, which asks
 * IsSensitiveLogKey about the key above each number or string and lets MaskValue shorten the hits.
 */
#include "platform/sdk/LogMask.h"

#include "base/Text.h"

namespace platform {

bool IsSensitiveLogKey(std::string_view key) {
    constexpr std::array kPieces{"token",  "openid", "union",     "appkey",   "appid",
                                 "secret", "order",  "notifyurl", "customer", "extra"};
    const std::string lowered = base::ToLower(key);
    // "uid" is compared whole because, as a piece, it would also hit a key such as "guide".
    return lowered == "uid" || lowered == "rawjson" ||
           std::ranges::any_of(kPieces, [&](const char* piece) { return base::Contains(lowered, piece); });
}

std::string MaskValue(std::string_view value) {
    constexpr std::size_t kShown = 3;
    const std::u32string text = base::ToUtf32(value);
    // Up to six characters, the two shown ends would give the whole value away; seven, "abcdefg",
    // become "abc***efg".
    if (text.size() <= 2 * kShown) return text.empty() ? "" : "***";
    return base::ToUtf8(text.substr(0, kShown) + U"***" + text.substr(text.size() - kShown));
}

base::Json MaskTokenForLog(const base::Json& token, std::string_view key, LoggedNumbers numbers) {
    if (token.is_number() || token.is_string()) {
        if (IsSensitiveLogKey(key)) return MaskValue(base::JsonText(token));
        return numbers == LoggedNumbers::AsText ? base::Json(base::JsonText(token)) : token;
    }
    base::Json masked = token;
    // Array elements have no key of their own, so they inherit the array's: a list under "tokens"
    // is masked throughout.
    if (token.is_structured())
        for (auto member = masked.begin(); member != masked.end(); ++member)
            *member = MaskTokenForLog(*member, token.is_object() ? member.key() : key, numbers);
    return masked;
}

std::string MaskJsonForLog(std::string_view json, LoggedNumbers numbers) {
    const std::optional<base::Json> parsed = base::TryParseJson(json);
    return parsed ? base::WriteJson(MaskTokenForLog(*parsed, {}, numbers)) : MaskValue(json);
}

} // namespace platform
