// Applies part of a record, as the server sends it, on top of the record held, and reads fields by name. None of this
// throws: what cannot be applied is logged and left as it was.
#pragma once

#include "base/Json.h"

#include <typeinfo>

namespace server {

namespace detail {

enum class MergeFault { NoJson, NoTarget, Unreadable, NullValue, NotAnInteger, FieldMissing, FieldOfOtherType };
void LogMergeFault(MergeFault fault, std::string_view subject = {}, const std::type_info& record = typeid(void));
void AddToField(int& field, std::string_view name, const base::Json& amount, int sign);

// The value read as a record of its own, which proves that every named field fits before any is changed.
template <class T>
std::optional<T> ReadChange(const base::Json& json, const T* target) {
    if (json.is_null() || !target) {
        LogMergeFault(json.is_null() ? MergeFault::NoJson : MergeFault::NoTarget);
        return std::nullopt;
    }
    try {
        return base::FromJson<T>(json);
    } catch (const base::JsonError& error) {
        LogMergeFault(MergeFault::Unreadable, error.what());
        return std::nullopt;
    }
}

template <class T>
void AddIntegers(const base::Json& json, T* target, int sign) {
    if (!ReadChange(json, target)) return;
    target->VisitFields([&](std::string_view name, auto& field) {
        const base::Json* amount = base::FindMember(json, name);
        if (!amount) return;
        if constexpr (std::same_as<decltype(field), int&>)
            AddToField(field, name, *amount, sign);
        else
            LogMergeFault(MergeFault::NotAnInteger, name);
    });
}

} // namespace detail

// The named fields take the new values; lists and nested records are replaced whole.
template <class T>
void UpdateDataFromJson(const base::Json& json, T* target) {
    if (!detail::ReadChange(json, target)) return;
    target->VisitFields([&]<class Field>(std::string_view name, Field& field) {
        const base::Json* value = base::FindMember(json, name);
        if (value && value->is_null())
            detail::LogMergeFault(detail::MergeFault::NullValue, name);
        else if (value)
            field = base::FromJson<Field>(*value);
    });
}

// The named integer fields grow, or shrink, by the values sent.
template <class T>
void UpdateDataFromJsonOnlyAddInt(const base::Json& json, T* target) {
    detail::AddIntegers(json, target, 1);
}

template <class T>
void UpdateDataFromJsonOnlySubInt(const base::Json& json, T* target) {
    detail::AddIntegers(json, target, -1);
}

// Overwrites in place, so that everyone who shares the record sees the new values.
template <class T>
void UpdateData(T& existing, const T& fresh) {
    existing = fresh;
}

// The field of that name if it is of exactly the type V. Without a record, the default.
template <class T, class V>
V GetFeildValue(const T* record, std::string_view fieldName, V defaultValue) {
    if (!record) return defaultValue;
    if (const V* field = base::FindJsonField<const V>(*record, fieldName)) return *field;
    auto fault = detail::MergeFault::FieldMissing;
    record->VisitFields([&](std::string_view name, const auto&) {
        if (name == fieldName) fault = detail::MergeFault::FieldOfOtherType;
    });
    detail::LogMergeFault(fault, fieldName, typeid(T));
    return defaultValue;
}

} // namespace server
