/*
 * Gives the members of Attribute1 names at run time, so that they can be looked up, listed, and
 * read from or written to Json. The VORLEK_ATTRIBUTES list is expanded once into a table of names
 * and member pointers, which Find, Values and both converter methods share. An attribute missing
 * from that list is unknown to all four.
 */
#include "server/records/Attribute1.h"

#include "base/OrderedMap.h"
#include "server/routing/BlockSupport.h"

#include <variant>

namespace server {

namespace {

template <class Visit>
void ForEachAttribute(Visit visit) {
// #name makes the key the exact spelling of the member, so renaming a member also changes its Json
// key.
#define VORLEK_VISIT_ATTRIBUTE(Type, name) visit(#name, &Attribute1::name);
    VORLEK_ATTRIBUTES(VORLEK_VISIT_ATTRIBUTE)
#undef VORLEK_VISIT_ATTRIBUTE
}

using Field = std::variant<int Attribute1::*, float Attribute1::*>;

const base::OrderedMap<std::string_view, Field>& Fields() {
    // Built on first use and then kept. The string_view keys stay valid because they point at
    // string literals.
    static const auto fields = [] {
        base::OrderedMap<std::string_view, Field> all;
        // The conversion to Field accepts int and float members only; another type would not
        // compile until the variant is widened.
        ForEachAttribute([&](std::string_view name, Field field) { all.emplace(name, field); });
        return all;
    }();
    return fields;
}

float ValueOf(const Attribute1& attributes, Field field) {
    // A float holds whole numbers exactly up to 2^24, so an int of 16777217 comes out as 16777216.
    return std::visit([&](auto member) { return static_cast<float>(attributes.*member); }, field);
}

} // namespace

std::optional<float> Attribute1::Find(std::string_view name) const {
    const Field* field = base::Find(Fields(), name);
    // An unknown name gives nullopt, which keeps it apart from an attribute whose value is 0.
    return field ? std::optional(ValueOf(*this, *field)) : std::nullopt;
}

std::vector<std::pair<std::string_view, float>> Attribute1::Values() const {
    std::vector<std::pair<std::string_view, float>> values;
    for (const auto& [name, field] : Fields())
        values.emplace_back(name, ValueOf(*this, field));
    return values;
}

} // namespace server

void base::JsonConverter<server::Attribute1>::Read(const Json& json, server::Attribute1& attributes) {
    // Resetting first means that attributes absent from the Json, or a null Json, end as defaults
    // and not as values of the previous read. Keys that match no attribute are skipped.
    attributes = {};
    if (json.is_null()) return;
    for (const auto& item : ExpectObject(json).items())
        if (const auto* field = Find(server::Fields(), item.key()))
            std::visit([&](auto member) { ReadJson(item.value(), attributes.*member); }, *field);
}

base::Json base::JsonConverter<server::Attribute1>::Write(const server::Attribute1& attributes) {
    Json json = Json::object();
    // Writes every attribute, zeros included, in its own type and not through ValueOf, so large
    // ints keep all their digits.
    for (const auto& [name, field] : server::Fields())
        json[std::string(name)] = std::visit([&](auto member) { return ToJson(attributes.*member); }, field);
    return json;
}
