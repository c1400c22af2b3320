// The handle for an entity that is kept across frames. Instances are pooled, so a plain pointer or Ref to a dead
// enemy would come back to life as another one; this one goes null when the entity is hidden, and stays null.
#pragma once

#include "base/Ref.h"

namespace battle {

// Still good inside the entity's OnHide. T may be incomplete where the handle is only declared.
template <class T>
class EntityRef : public base::Ref<T> {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    EntityRef(T* entity) : base::Ref<T>(entity, entity ? entity->Showing() : base::Owner()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    EntityRef(const EntityRef<U>& other) : base::Ref<T>(other) {}
};

} // namespace battle
