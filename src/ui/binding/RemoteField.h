// Reads and writes another component's property by its name.
#pragma once

#include "engine/layout/Registry.h"

namespace ui {

// A member of the component's VORLEK_PROPERTIES or VORLEK_CONTROLS, or null.
inline const engine::Field* FindProperty(const engine::Component* component, std::string_view name) {
    const engine::ComponentType* type = component ? engine::Registry::Get().TypeOf(*component) : nullptr;
    const engine::Field* field = type ? type->FindField(name) : nullptr;
    return field && field->type ? field : nullptr;
}

template <class T>
struct RemoteField {
    base::Ref<engine::Component> targetScript;
    std::string fieldName;

    // Null unless the target has such a property, of the type T.
    const engine::Field* GetFieldInfo() const {
        const engine::Field* field = FindProperty(targetScript, fieldName);
        return field && field->type == &engine::kFieldType<T> ? field : nullptr;
    }

    T Value() const { return GetFieldInfo() ? Member() : T{}; }
    void SetValue(T value) const {
        if (GetFieldInfo()) Member() = std::move(value);
    }

private:
    T& Member() const { return *static_cast<T*>(GetFieldInfo()->In(*targetScript)); }
};

using RemoteFloatHealth = RemoteField<float>;
using RemoteIntHealth = RemoteField<int>;

} // namespace ui
