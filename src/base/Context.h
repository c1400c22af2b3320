// Process-wide state that is not quite process-wide. What would be a static variable hangs off the current Context and
// goes with it, so a test can run several clients in one process and the leak checker stays quiet.
#pragma once

#include "base/Object.h"

#include <cstddef>
#include <vector>

namespace base {

/// Current on its thread from construction to destruction, except while a newer one or a Use is. On destruction it
/// drops every task started under it, then destroys its statics, the newest first.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The thread has a context of its own to fall back on, so tools and plain tests need not make one.
    static Context& Current();

    /// Makes a context current for a block: how two live clients take turns.
    class Use {
    public:
        explicit Use(Context& context);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

    /// Drops every task now, for an application that wants them gone before it takes its scene apart.
    void DropTasks() { m_tasks.Restart(); }
    [[nodiscard]] Owner TaskOwner() const { return m_tasks; }

    struct Slot {
        std::size_t index;
        void* (*create)();
        void (*destroy)(void*);
    };
    static std::size_t NewSlotIndex();
    void* Get(const Slot& slot);

private:
    Scope m_tasks;
    std::vector<void*> m_instances;
    std::vector<const Slot*> m_created;
};

/// The current context's one T, default-constructed on first use.
template <class T>
T& Static() {
    static const Context::Slot slot{Context::NewSlotIndex(), []() -> void* { return new T(); },
                                    [](void* instance) { delete static_cast<T*>(instance); }};
    return *static_cast<T*>(Context::Current().Get(slot));
}

} // namespace base
