// The one way in and out for JSON. Text from outside is parsed with a depth limit; values are read with checks and
// mild coercion (12, 12.0 and "12" are all the integer 12); records are read, written and searched by name through
// their VORLEK_FIELDS list. Whatever does not fit throws JsonError.
//
//     auto main = base::FromJson<Main>(data);
//     int code = base::MemberOr(reply, "code", 0);
//     std::string body = base::WriteJson(base::ToJson(record));
#pragma once

#include "base/Fields.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace base {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copying and writing a value recurse, so deeper text is refused before it is parsed.
inline constexpr int kMaxJsonDepth = 64;

// A leading UTF-8 byte-order mark is skipped. Error messages never quote the text, which may hold secrets.
Json ParseJson(std::string_view text);
// The same, with the library's parser callback, which may drop values as they are read.
Json ParseJson(std::string_view text, const Json::parser_callback_t& keep);
std::optional<Json> TryParseJson(std::string_view text);
// Compact, members in order, everything outside printable ASCII escaped.
std::string WriteJson(const Json& value);
// A string's own text; any other value as JSON.
std::string JsonText(const Json& value);
// A copy for logs and reports, with every token, password, secret and account id at any depth replaced.
Json MaskSecrets(Json value);

// Null when the member is absent or `object` is no object; a member that is JSON null is found.
const Json* FindMember(const Json& object, std::string_view key);
const Json* FindMemberIgnoringCase(const Json& object, std::string_view key);
// The member, with absence read as JSON null.
const Json& Member(const Json& object, std::string_view key);
// The value itself once it is known to be of that kind.
const Json& ExpectArray(const Json& value);
const Json& ExpectObject(const Json& value);

// Specialise with `static void Read(const Json&, T&)` and `static Json Write(const T&)` for a form of one's own.
template <class T>
struct JsonConverter;

// Reads into an existing value: a record keeps the fields that have no member. JSON null empties texts, lists, maps,
// optionals and pointers, resets a record, and is an error for numbers and flags. A list of pointers drops its nulls.
// A record with `static constexpr bool kIgnoreKeyCase = true` matches its keys in any letter case.
template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
Json ToJson(const T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::optional<T> TryFromJson(const Json& json) {
    try {
        return FromJson<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The fallback stands in for a member that is absent, null or unreadable as T.
template <class T>
T MemberOr(const Json& object, std::string_view key, T fallback) {
    const Json& member = Member(object, key);
    return member.is_null() ? fallback : TryFromJson<T>(member).value_or(fallback);
}

// The field of that key if its type is exactly Field (const for a const record), else null.
template <class Field, class Record>
Field* FindJsonField(Record& record, std::string_view key) {
    Field* found = nullptr;
    record.VisitFields([&](std::string_view name, auto& field) {
        if constexpr (std::same_as<decltype(&field), Field*>)
            if (name == key) found = &field;
    });
    return found;
}

namespace detail {

bool ReadJsonBool(const Json& json);
std::int64_t ReadJsonSigned(const Json& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadJsonUnsigned(const Json& json, std::uint64_t max);
double ReadJsonReal(const Json& json, double max);
std::string ReadJsonString(const Json& json);
const Json& JsonElement(const Json& array, std::size_t index);
// The double that prints as the float does, so that 0.1f is written 0.1.
double WidenForJson(float value);
[[noreturn]] void RethrowInMember(std::string_view key, const JsonError& error);

template <class T, template <class...> class Template>
inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <class T>
concept JsonConverted = requires(const Json& json, T& value) { JsonConverter<T>::Read(json, value); };
template <class T>
concept JsonTuple = kIsInstance<T, std::pair> || kIsInstance<T, std::tuple>;
template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class Record>
void ReadJsonRecord(const Json& json, Record& record) {
    constexpr auto find = requires { Record::kIgnoreKeyCase; } ? FindMemberIgnoringCase : FindMember;
    ExpectObject(json);
    record.VisitFields([&](std::string_view key, auto& field) {
        const Json* member = find(json, key);
        if (!member) return;
        try {
            ReadJson(*member, field);
        } catch (const JsonError& error) {
            RethrowInMember(key, error);
        }
    });
}

template <class Record>
Json WriteJsonRecord(const Record& record) {
    Json json = Json::object();
    record.VisitFields([&](std::string_view key, const auto& field) { json[std::string(key)] = ToJson(field); });
    return json;
}

} // namespace detail

template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace detail;
    if constexpr (JsonConverted<T>) {
        JsonConverter<T>::Read(json, value);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadJsonBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(ReadJsonSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        value = static_cast<T>(ReadJsonUnsigned(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(ReadJsonReal(json, std::numeric_limits<T>::max()));
    } else if constexpr (JsonTuple<T>) {
        std::size_t index = 0;
        std::apply([&](auto&... items) { (ReadJson(JsonElement(json, index++), items), ...); }, value);
    } else if (json.is_null()) {
        value = T{};
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadJsonString(json);
    } else if constexpr (kIsInstance<T, std::optional>) {
        value = FromJson<typename T::value_type>(json);
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        auto fresh = std::make_shared<typename T::element_type>();
        ReadJson(json, *fresh);
        value = std::move(fresh);
    } else if constexpr (kIsInstance<T, std::vector>) {
        T list;
        for (const Json& element : ExpectArray(json))
            if (!element.is_null() || !kIsInstance<typename T::value_type, std::shared_ptr>)
                list.push_back(FromJson<typename T::value_type>(element));
        value = std::move(list);
    } else if constexpr (JsonMap<T>) {
        T map;
        for (const auto& [key, member] : ExpectObject(json).items())
            map[FromJson<typename T::key_type>(Json(key))] = FromJson<typename T::mapped_type>(member);
        value = std::move(map);
    } else {
        ReadJsonRecord(json, value);
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace detail;
    if constexpr (JsonConverted<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (std::same_as<T, float>) {
        return WidenForJson(value);
    } else if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value;
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(value);
    } else if constexpr (kIsInstance<T, std::optional> || kIsInstance<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonTuple<T>) {
        return std::apply([](const auto&... items) { return Json::array({ToJson(items)...}); }, value);
    } else if constexpr (JsonMap<T>) {
        Json json = Json::object();
        for (const auto& [key, member] : value)
            json[JsonText(ToJson(key))] = ToJson(member);
        return json;
    } else if constexpr (requires { value.begin(); }) {
        Json json = Json::array();
        for (const auto& element : value)
            json.push_back(ToJson(element));
        return json;
    } else {
        return WriteJsonRecord(value);
    }
}

} // namespace base
