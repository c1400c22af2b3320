/*
 * Parses and writes JSON text, looks members up, and holds the checked scalar readers that the
 * templates in Json.h call. Parsing first scans the nesting depth, then turns the library's parse
 * errors into JsonError, the one type that TryParseJson catches. The readers accept mild
 * mismatches of kind but refuse values out of range. Lookups return pointers or references into
 * the caller's value, so they last only as long as that value stays alive and unchanged.
 */
#include "base/Json.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace base {
namespace {

// Names only the kind that was found, never its content.
[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

// A scan for brackets, not a parse: 64 open levels pass and the 65th throws. Surplus closing
// brackets can take the count below zero, but the parser refuses such text at the first of them.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets within a string do not count, and a backslash there skips the next character,
        // so an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString && c == '\\')
            ++i;
        else if (!inString && (c == ']' || c == '}'))
            --depth;
        else if (!inString && (c == '[' || c == '{') && ++depth > kMaxJsonDepth)
            throw JsonError("JSON is nested too deeply");
    }
}

// The number must take up the entire text: "12x", " 12" and an empty text give nothing, and so
// does a value too large for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Integer>
Integer ReadInteger(const Json& json, Integer min, Integer max) {
    const auto checked = [&](auto number) {
        // These comparisons are right across signedness; with plain operators, -1 could pass as a
        // huge unsigned number.
        if (std::cmp_less(number, min) || std::cmp_greater(number, max)) throw JsonError("integer out of range");
        return static_cast<Integer>(number);
    };
    // is_number_integer also holds for unsigned values, so this test comes first. Otherwise a
    // value above the signed maximum would be read as negative.
    if (json.is_number_unsigned()) return checked(json.get<std::uint64_t>());
    if (json.is_number_integer()) return checked(json.get<std::int64_t>());
    if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
    if (json.is_number_float()) {
        const double real = json.get<double>();
        // NaN differs from itself and is refused here as well.
        if (real != std::trunc(real)) throw JsonError("expected an integer, found a fraction");
        // The bounds are checked before the cast, which is undefined for a double outside the
        // target's range. Infinity fits neither branch and ends at the throw.
        if (real >= 0 && real < 0x1p64) return checked(static_cast<std::uint64_t>(real));
        if (real < 0 && real >= -0x1p63) return checked(static_cast<std::int64_t>(real));
        throw JsonError("integer out of range");
    }
    if (json.is_string())
        if (const auto number = ParseWhole<Integer>(json.get_ref<const std::string&>())) return checked(*number);
    ThrowExpected("an integer", json);
}

void MaskInPlace(Json& value) {
    // An account's ids are all that a login asks for.
    constexpr std::array kSecretKeys{"token", "password", "secret", "uuid", "uid", "openid", "union_id", "login_param"};
    if (!value.is_structured()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        const auto isKey = [&](std::string_view name) { return EqualsIgnoreCase(member.key(), name); };
        // is_object is tested first because asking an array iterator for its key throws. A value
        // under a secret key is replaced whole, even if it is an object or a list.
        if (value.is_object() && std::ranges::any_of(kSecretKeys, isKey))
            *member = "***";
        else
            MaskInPlace(*member);
    }
}

} // namespace

Json ParseJson(std::string_view text) {
    return ParseJson(text, nullptr);
}

Json ParseJson(std::string_view text, const Json::parser_callback_t& keep) {
    CheckDepth(text);
    try {
        return Json::parse(text, keep);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes what it last read, so only the position is passed on.
        throw JsonError(fmt::format("malformed JSON at byte {} of {}", error.byte, text.size()));
    } catch (const Json::out_of_range&) {
        throw JsonError("number out of range");
    }
}

// The text "null" gives a filled optional that holds JSON null; an empty one means that parsing
// failed.
std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return std::make_optional(ParseJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value) {
    // Invalid UTF-8 is replaced instead of making dump throw.
    std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    // The library leaves DEL as it is. Outside a string it cannot occur, so a plain replacement is safe.
    for (auto at = text.find('\x7f'); at != std::string::npos; at = text.find('\x7f', at))
        text.replace(at, 1, "\\u007f");
    return text;
}

std::string JsonText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json MaskSecrets(Json value) {
    MaskInPlace(value);
    return value;
}

// Members are searched one after another in their stored order.
const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>())
        if (name == key) return &member;
    return nullptr;
}

// If several keys differ only in letter case, the first in order wins.
const Json* FindMemberIgnoringCase(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>())
        if (EqualsIgnoreCase(name, key)) return &member;
    return nullptr;
}

const Json& Member(const Json& object, std::string_view key) {
    // Static, so the reference is still valid after the return. Callers that must tell an absent
    // member from a null one need FindMember.
    static const Json absent;
    const Json* member = FindMember(object, key);
    return member ? *member : absent;
}

const Json& ExpectArray(const Json& value) {
    if (!value.is_array()) ThrowExpected("an array", value);
    return value;
}

const Json& ExpectObject(const Json& value) {
    if (!value.is_object()) ThrowExpected("an object", value);
    return value;
}

namespace detail {

// Any number but zero is true, 0.5 included. Of the texts only "true" and "false" count, in any
// letter case, so "1" is refused.
bool ReadJsonBool(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>() != 0;
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
    }
    ThrowExpected("a flag", json);
}

std::int64_t ReadJsonSigned(const Json& json, std::int64_t min, std::int64_t max) {
    return ReadInteger(json, min, max);
}

std::uint64_t ReadJsonUnsigned(const Json& json, std::uint64_t max) {
    // The type is given outright because the plain 0 is an int and would clash with `max` in
    // deduction.
    return ReadInteger<std::uint64_t>(json, 0, max);
}

double ReadJsonReal(const Json& json, double max) {
    std::optional<double> real;
    if (json.is_number()) real = json.get<double>();
    if (json.is_string()) real = ParseWhole<double>(json.get_ref<const std::string&>());
    if (!real) ThrowExpected("a number", json);
    // Written as a negation so that NaN, which fails every comparison, is refused too. `max` is
    // the largest value of the target type, so 1e39 is an error for a float, not an infinity.
    if (!(std::abs(*real) <= max)) throw JsonError("number out of range");
    return *real;
}

// Numbers and flags become their JSON text: 12 reads as "12". ReadJson handles null before it
// calls this.
std::string ReadJsonString(const Json& json) {
    if (json.is_structured()) ThrowExpected("a text", json);
    return JsonText(json);
}

const Json& JsonElement(const Json& array, std::size_t index) {
    // Index 2 in a list of two reports "expected at least 3 elements". Surplus elements are not an
    // error.
    if (index >= ExpectArray(array).size()) throw JsonError(fmt::format("expected at least {} elements", index + 1));
    return array[index];
}

double WidenForJson(float value) {
    // fmt prints the shortest text that reads back as the same float, so 0.1f goes through "0.1",
    // where a direct cast would give 0.10000000149011612.
    return ParseWhole<double>(fmt::format("{}", value)).value_or(value);
}

// Each enclosing record puts its key in front, so the message grows into a path such as "player:
// level: expected an integer, found array".
void RethrowInMember(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

} // namespace detail
} // namespace base
