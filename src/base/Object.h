// Lifetimes. An Object has one life; a Scope has a series of them (one showing, one fight). An Owner watches a life
// without prolonging it, and is what references, callbacks and tasks are bound to. All of it is for one thread.
#pragma once

#include <memory>
#include <vector>

namespace base {

namespace detail {
class TaskCore;
struct Life {
    bool alive = true;
    std::vector<TaskCore*> tasks;
};
} // namespace detail

class Object;
class Scope;

/// A weak view of one life. The default Owner watches nothing, and so never dies.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object);
    Owner(const Scope& scope);

    [[nodiscard]] bool IsDead() const { return m_life && !m_life->alive; }
    bool operator==(const Owner&) const = default;

private:
    friend class detail::TaskCore;
    std::shared_ptr<detail::Life> m_life;
};

/// A life that can be ended and begun again. It starts alive. A copy is a new scope: nothing bound to one sees the
/// other.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) {}
    Scope& operator=(const Scope&) { return *this; }
    ~Scope() { End(); }

    /// Nulls the references, silences the callbacks and drops the tasks bound to this life. What is bound from now on
    /// is dead from the start, until Restart.
    void End();
    /// Ends the present life and begins another.
    void Restart();
    [[nodiscard]] bool IsAlive() const { return !m_ended; }

private:
    friend class Owner;
    mutable std::shared_ptr<detail::Life> m_life; // Made on first use: most objects are never watched.
    bool m_ended = false;
};

/// The base of anything that is referred to weakly, receives callbacks or runs tasks. Derive publicly, once.
class Object {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object();

    [[nodiscard]] bool IsAlive() const { return m_lifetime.IsAlive(); }

protected:
    /// Dies now, ahead of the destructor.
    void EndLife() { m_lifetime.End(); }

private:
    friend class Owner;
    Scope m_lifetime;
};

} // namespace base
