// What layouts know of one component class: how to make it, its fields and its named handlers. The registry owns one
// for each class, for the life of the context.
#pragma once

#include "base/Delegate.h"
#include "engine/layout/FieldType.h"

namespace engine {

struct Field {
    std::string_view name;
    const FieldType* type = nullptr;
    // A member: `address` knows its true type. Otherwise `write` interprets the text, and `copy` is optional.
    char Component::* member = nullptr;
    void* (*address)(Component& component, char Component::* member) = nullptr;
    std::function<void(Component& component, std::string_view text)> write;
    void (*copy)(Component& component, const Component& original) = nullptr;
    // A layout that leaves a control unbound is at fault.
    bool isControl = false;

    void* In(Component& component) const { return address(component, member); }
};

// What an event hands to a named handler, which takes the part it wants.
struct EventValue {
    float number = 0;
    std::string text;
};

struct Handler {
    std::string_view name;
    // One of the two is set. The first gives a delegate that the class can remove again by naming its method.
    base::Action<> (*bind)(Component& component) = nullptr;
    void (*call)(Component& component, const EventValue& value) = nullptr;
};

struct ComponentType {
    std::string name;
    const ComponentType* base = nullptr;
    // Null for a class that only serves as a base.
    std::unique_ptr<Component> (*create)() = nullptr;
    // The base's come first.
    std::vector<Field> fields;
    std::vector<Handler> handlers;

    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;
    // True for the type itself too.
    bool DerivesFrom(const ComponentType& other) const;
};

} // namespace engine
