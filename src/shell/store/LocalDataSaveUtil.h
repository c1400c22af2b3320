// The small key-value store on the device, for what must survive a restart but does not belong to the server. A key is
// two files in the home folder: Extensions/KEY.dat names the value's type, and DataType/KEY.TYPE holds the value, a
// text or primitive as it is and anything else as JSON text.
//
// A key that was never stored reads as nothing. Damaged files, a value of another type, a key that is no plain file
// name and a failed write all throw.
#pragma once

#include "base/Any.h"
#include "base/Json.h"
#include "shell/store/StoredValue.h"

namespace shell::LocalDataSaveUtil {

template <class T>
constexpr bool IsBasicType = std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>;

namespace detail {

enum class Access { Save, Read, Delete };

// Nothing, once the reason has been reported, when there is no application name or no logged-in role.
std::optional<std::string> AppKey(std::string_view dataName);
std::optional<std::string> RoleKey(std::string_view dataName, Access access);

void Write(std::string_view key, std::string_view typeName, const StoredValue& value);
std::optional<StoredValue> Read(std::string_view key);
void LogDamaged(std::string_view key, const std::exception& error);

template <class T>
std::string RecordTypeName() {
    if constexpr (requires(T list) { list.push_back(list.front()); })
        return "List";
    else if constexpr (requires { std::size(std::declval<T&>()), std::declval<T&>()[0]; })
        return "Array";
    else
        return base::TypeName(typeid(T));
}

} // namespace detail

template <class T>
void SetData(std::string_view dataName, const T& data) {
    if constexpr (IsBasicType<T>) {
        const StoredValue value = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>(data);
        detail::Write(dataName, StoredTypeName(value), value);
    } else {
        detail::Write(dataName, detail::RecordTypeName<T>(), base::WriteJson(base::ToJson(data)));
    }
}

template <class T>
std::optional<T> GetData(std::string_view dataName) {
    const std::optional<StoredValue> value = detail::Read(dataName);
    if (!value) return std::nullopt;
    if constexpr (IsBasicType<T>)
        return std::get<T>(*value);
    else
        return base::FromJson<std::optional<T>>(base::ParseJson(std::get<std::string>(*value)));
}

// For what the game reads at every launch: a damaged entry is logged and counts as absent.
template <class T>
std::optional<T> TryGetData(std::string_view dataName) {
    try {
        return GetData<T>(dataName);
    } catch (const std::exception& error) {
        detail::LogDamaged(dataName, error);
        return std::nullopt;
    }
}

bool DataExist(std::string_view dataName);
// The stored type's name; empty when the key is missing.
std::string DataExistAndGetValue(std::string_view dataName);
// Also removes a damaged entry.
void Delete(std::string_view dataName);
void DeleteAllData();

// Keys that belong to the application.

template <class T>
void SetAppData(std::string_view dataName, const T& data) {
    if (const auto key = detail::AppKey(dataName)) SetData(*key, data);
}

template <class T>
std::optional<T> GetAppData(std::string_view dataName) {
    const auto key = detail::AppKey(dataName);
    return key ? GetData<T>(*key) : std::nullopt;
}

template <class T>
std::optional<T> TryGetAppData(std::string_view dataName) {
    const auto key = detail::AppKey(dataName);
    return key ? TryGetData<T>(*key) : std::nullopt;
}

void DeleteAppData(std::string_view dataName);

// Keys that belong to the logged-in role. Without one they show a tip and do nothing.

template <class T>
void SetRoleData(std::string_view dataName, const T& data) {
    if (const auto key = detail::RoleKey(dataName, detail::Access::Save)) SetData(*key, data);
}

template <class T>
std::optional<T> GetRoleData(std::string_view dataName) {
    const auto key = detail::RoleKey(dataName, detail::Access::Read);
    return key ? GetData<T>(*key) : std::nullopt;
}

bool RoleDataExist(std::string_view dataName);
void DeleteRoleData(std::string_view dataName);

} // namespace shell::LocalDataSaveUtil
