/*
 * Keeps one description per registered component class and looks it up by name or by an object's
 * runtime type. Add copies the base's fields and handlers before the class appends its own, so a
 * base must be complete before anything derives from it. ControlsOf and FindBoundNode use these
 * descriptions to read references out of live components.
 */
#include "engine/layout/Registry.h"

#include "base/Context.h"

#include <boost/core/demangle.hpp>

#include <algorithm>

namespace engine {
namespace {

// From the back, so that a class's own declaration hides its base's.
template <class Entry>
const Entry* FindLast(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace

const Field* ComponentType::FindField(std::string_view fieldName) const {
    return FindLast(fields, fieldName);
}

const Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return FindLast(handlers, handlerName);
}

bool ComponentType::DerivesFrom(const ComponentType& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

Registry& Registry::Get() {
    Registry& registry = base::Static<Registry>();
    // The flag goes up before the engine's types are added: registering a class calls Get again,
    // which would otherwise recurse without end.
    if (!std::exchange(registry.m_knowsEngine, true)) AddEngineTypes();
    return registry;
}

const ComponentType* Registry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

const ComponentType* Registry::TypeOf(const Component& component) const {
    // The match is on the exact dynamic class, so an unregistered subclass of a registered class
    // gives null.
    const auto found = m_types.find(typeid(component));
    return found == m_types.end() ? nullptr : &found->second;
}

ComponentType* Registry::Add(const std::type_info& type, const std::type_info* base) {
    const auto [entry, isNew] = m_types.try_emplace(type);
    if (!isNew) return nullptr;

    // The map never moves its entries when it grows, so the pointers kept in `base` and m_byName
    // stay good.
    ComponentType& added = entry->second;
    added.name = ShortTypeName(type);
    if (base) {
        added.base = &At(*base);
        added.fields = added.base->fields;
        added.handlers = added.base->handlers;
    }
    // emplace keeps an existing entry: if two namespaces hold an `Image`, the first one registered
    // owns the short name and the other answers to its full name.
    m_byName.emplace(added.name, &added);
    m_byName.emplace(boost::core::demangle(type.name()), &added);
    return &added;
}

void Registry::Substitute(const std::type_info& original, const std::type_info& substitute) {
    // Assignment, unlike the emplace in Add, replaces the entry. At throws unless both classes are
    // registered.
    m_byName[At(original).name] = &At(substitute);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // The search for the scope stops at the first '<', so that template arguments are left whole:
    // "engine::List<engine::Node>" gives "List<engine::Node>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<base::Object*> ControlsOf(Component& component) {
    std::vector<base::Object*> controls;
    if (const ComponentType* type = Registry::Get().TypeOf(component))
        for (const Field& field : type->fields)
            if (field.isControl) controls.push_back(field.type->target(field.In(component)));
    return controls;
}

Node* FindBoundNode(const Node& root, std::string_view fieldName) {
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        const ComponentType* type = Registry::Get().TypeOf(*component);
        const Field* field = type ? type->FindField(fieldName) : nullptr;
        // A field made by Setter alone has no type, and so no object to point at.
        if (!field || !field->type || !field->type->target) continue;
        base::Object* target = field->type->target(field->In(*component));
        // A target is taken to be either a component or a node, which is what makes the cast below
        // valid. An unset reference lets the search go on to the next component.
        if (auto* bound = dynamic_cast<Component*>(target)) return bound->GetNode();
        if (target) return static_cast<Node*>(target);
    }
    return nullptr;
}

} // namespace engine
