#include "base/Context.h"

#include <atomic>
#include <utility>

namespace base {
namespace {

/// The contexts in use on this thread; the last is current.
std::vector<Context*>& Stack() {
    thread_local std::vector<Context*> stack;
    return stack;
}

} // namespace

Context::Context() {
    Stack().push_back(this);
}

Context::~Context() {
    Stack().push_back(this);
    m_tasks.End();
    // A destructor may ask for a static that has gone already; it is made again and destroyed in its turn.
    while (!m_created.empty()) {
        const Slot* slot = m_created.back();
        m_created.pop_back();
        slot->destroy(m_instances[slot->index]);
        m_instances[slot->index] = nullptr;
    }
    std::erase(Stack(), this);
}

Context& Context::Current() {
    std::vector<Context*>& stack = Stack();
    if (!stack.empty()) return *stack.back();
    thread_local Context fallback;
    return fallback;
}

Context::Use::Use(Context& context) {
    Stack().push_back(&context);
}

Context::Use::~Use() {
    Stack().pop_back();
}

std::size_t Context::NewSlotIndex() {
    static std::atomic<std::size_t> next;
    return next++;
}

void* Context::Get(const Slot& slot) {
    if (slot.index >= m_instances.size()) m_instances.resize(slot.index + 1);
    if (!m_instances[slot.index]) {
        void* instance = slot.create();
        m_instances[slot.index] = instance;
        m_created.push_back(&slot);
    }
    return m_instances[slot.index];
}

} // namespace base
