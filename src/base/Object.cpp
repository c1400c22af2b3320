/*
 * Creates, ends and replaces the Life records that Owners watch, and releases pooled objects
 * through the same mechanism.
 */
#include "base/Object.h"

#include "base/Pool.h"
#include "base/Ref.h"
#include "base/Task.h"

#include <utility>

namespace base {

Owner::Owner(const Object* object) {
    if (object) *this = Owner(object->m_lifetime);
}

Owner::Owner(const Scope& scope) {
    // A Life made after End starts dead, so late bindings are too.
    if (!scope.m_life) scope.m_life = std::make_shared<detail::Life>(detail::Life{!scope.m_ended, {}});
    m_life = scope.m_life;
}

void Scope::End() {
    m_ended = true;
    // The local pointer keeps the Life valid if dropping a task destroys or restarts this scope.
    if (const std::shared_ptr<detail::Life> life = m_life) {
        life->alive = false;
        detail::TaskCore::DropAllOf(*life);
    }
}

void Scope::Restart() {
    End();
    m_life.reset();
    m_ended = false;
}

Object::~Object() = default;

void ThrowNullReference() {
    throw NullReference("null or dead reference");
}

void Release(const std::shared_ptr<Poolable>& object) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): clearing may reset the caller's pointer.
    const std::shared_ptr<Poolable> held = object;
    // The flag is set before Clear, so a nested Release returns at once.
    if (!held || std::exchange(held->m_released, true)) return;
    held->Clear();
    held->EndLife();
}

} // namespace base
