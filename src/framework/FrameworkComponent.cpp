/*
 * Holds the registry's state, which lists each registered component twice: by class for lookup and
 * in order of registration for shutdown.
 */
#include "framework/FrameworkComponent.h"

#include "base/Any.h"
#include "base/Context.h"
#include "base/Guard.h"
#include "base/Log.h"
#include "base/Ref.h"

#include <typeindex>
#include <unordered_map>

namespace framework {
namespace {

struct State {
    std::unordered_map<std::type_index, base::Ref<FrameworkComponent>> byClass;
    std::vector<base::Ref<FrameworkComponent>> inOrder;
};

} // namespace

void FrameworkComponent::OnCreate() {
    // The class of the whole object, not of this base, so a lookup by a base class does not find a
    // derived component.
    const std::type_info& type = typeid(*this);
    if (Registry::Find(type))
        return base::Log(base::LogLevel::Error, "Component '{}' exists already.", base::TypeName(type));
    State& state = base::Static<State>();
    state.byClass[type] = this;
    state.inOrder.emplace_back(this);
}

FrameworkComponent* Registry::Find(const std::type_info& type) {
    const auto& byClass = base::Static<State>().byClass;
    const auto found = byClass.find(type);
    // The entry outlives its component, but the reference is then null, so a new one of that class
    // may register.
    return found == byClass.end() ? nullptr : found->second.Get();
}

FrameworkComponent& Registry::Get(const std::type_info& type) {
    if (FrameworkComponent* component = Find(type)) return *component;
    throw base::NullReference(fmt::format("There is no {}.", base::TypeName(type)));
}

void Registry::Shutdown() {
    // Emptied before the walk, so a second shutdown tells nobody twice.
    const auto components = std::exchange(base::Static<State>().inOrder, {});
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        if (*component) base::Guard("shutdown", [&] { (*component)->OnShutdown(); });
}

} // namespace framework
