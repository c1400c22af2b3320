// One field list per record, from which reading, writing, merging and access by name are derived.
//
//     struct Item { int id = 0; std::string class_; VORLEK_FIELDS(id, class_) };
//     item.VisitFields([](std::string_view name, auto& field) { ... });    // "id", then "class"
#pragma once

#include "base/Macros.h"

#include <string_view>

#define VORLEK_FIELDS(...)                                                                                             \
    template <class Visitor>                                                                                           \
    void VisitFields([[maybe_unused]] Visitor&& visitor_) {                                                            \
        VORLEK_FOR_EACH(VORLEK_VISIT_FIELD, visitor_, __VA_ARGS__)                                                     \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields([[maybe_unused]] Visitor&& visitor_) const {                                                      \
        VORLEK_FOR_EACH(VORLEK_VISIT_FIELD, visitor_, __VA_ARGS__)                                                     \
    }
#define VORLEK_VISIT_FIELD(visitor, field) visitor(::base::FieldName(#field), field);

namespace base {

/// A field's name without the underscore that escapes a keyword.
constexpr std::string_view FieldName(std::string_view identifier) {
    if (identifier.ends_with('_')) identifier.remove_suffix(1);
    return identifier;
}

template <class T>
concept HasFields = requires(T& record) { record.VisitFields([](std::string_view, auto&) {}); };

} // namespace base
