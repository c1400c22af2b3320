// Short-lived shared objects: event arguments, dialog parameters, behaviours, bullets' data.
//
// Acquire always gives an object that behaves as new, and Release clears it and ends its life. Its storage goes back to
// the allocator's free list only when the last holder lets go, so a late reader sees a cleared object, never another's.
#pragma once

#include "base/Object.h"

#include <memory>
#include <type_traits>

namespace base {

class Poolable : public Object {
public:
    /// Lets go of what the object holds. There is no need to reset plain fields for the next use.
    virtual void Clear() {}

private:
    friend void Release(const std::shared_ptr<Poolable>& object);
    bool m_released = false;
};

template <class T>
    requires std::is_base_of_v<Poolable, T>
[[nodiscard]] std::shared_ptr<T> Acquire() {
    return std::make_shared<T>();
}

/// Clears the object, then nulls its Refs, silences its callbacks and drops its tasks. Null or twice is harmless.
void Release(const std::shared_ptr<Poolable>& object);

} // namespace base
