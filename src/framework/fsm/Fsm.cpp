/*
 * Drives a state machine by calling Run on its states with a step, which FsmState turns into the
 * matching hook. Init comes first, then Start enters a state, ChangeState leaves it for another,
 * and Shutdown ends the machine for good. m_leaving is set while a Leave step runs and m_destroyed
 * from the start of Shutdown; they decide which calls from inside a hook throw, do nothing or go
 * through.
 */
#include "framework/fsm/Fsm.h"

#include "base/Guard.h"

#include <fmt/format.h>

namespace framework {
namespace {

// The class is polymorphic, so typeid gives the state's own class and not FsmStateBase.
const std::type_info& ClassOf(const FsmStateBase& state) {
    return typeid(state);
}

} // namespace

FsmBase::FsmBase(std::string name, std::vector<std::shared_ptr<FsmStateBase>> states) : m_name(std::move(name)) {
    if (states.empty()) throw std::invalid_argument(fmt::format("State machine '{}' has no states.", m_name));
    for (auto& state : states) {
        // Find sees only the states taken so far: with classes A, B, A the third finds the first
        // and throws.
        if (!state || Find(ClassOf(*state)))
            throw std::invalid_argument(fmt::format("State machine '{}' has a null or repeated state.", m_name));
        m_states.push_back(std::move(state));
    }
}

std::string FsmBase::CurrentStateName() const {
    return m_current ? base::TypeName(ClassOf(*m_current)) : "";
}

base::Any FsmBase::GetData(const std::string& name) const {
    const auto found = m_data.find(name);
    return found == m_data.end() ? base::Any() : found->second;
}

FsmStateBase* FsmBase::Find(std::type_index state) const {
    for (const auto& each : m_states)
        if (state == ClassOf(*each)) return each.get();
    return nullptr;
}

FsmStateBase& FsmBase::Require(std::type_index state) const {
    if (FsmStateBase* found = Find(state)) return *found;
    throw std::invalid_argument(fmt::format("State machine '{}' has no state '{}'.", m_name, state.name()));
}

void FsmBase::Start(std::type_index state) {
    if (IsRunning() || m_destroyed) throw std::logic_error(fmt::format("State machine '{}' has started.", m_name));
    Enter(Require(state));
}

void FsmBase::ChangeState(std::type_index state) {
    if (m_destroyed) return;
    if (!IsRunning() || m_leaving)
        throw std::logic_error(fmt::format("State machine '{}' has no current state to change from.", m_name));
    // Looked up before leaving, so an unknown state throws while the current one is still in
    // place.
    FsmStateBase& next = Require(state);

    m_leaving = true;
    base::Guard("leaving a state", [&] { m_current->Run(FsmStateBase::Step::Leave, *this, 0, 0); });
    m_leaving = false;
    // OnLeave may have destroyed the machine; entering now would give it a current state again.
    if (!m_destroyed) Enter(next);
}

void FsmBase::Enter(FsmStateBase& state) {
    // Set before the hook runs, so OnEnter may itself change state.
    m_current = &state;
    base::Guard("entering a state", [&] { state.Run(FsmStateBase::Step::Enter, *this, 0, 0); });
}

void FsmBase::Init() {
    for (const auto& state : m_states)
        base::Guard("setting up a state", [&] { state->Run(FsmStateBase::Step::Init, *this, 0, 0); });
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_current) return;
    base::Guard("updating a state",
                [&] { m_current->Run(FsmStateBase::Step::Update, *this, elapseSeconds, realElapseSeconds); });
}

void FsmBase::Shutdown() {
    // Set first, so a ChangeState from the hooks below does nothing.
    m_destroyed = true;
    if (m_current && !m_leaving)
        base::Guard("leaving a state", [&] { m_current->Run(FsmStateBase::Step::Shutdown, *this, 0, 0); });
    m_current = nullptr;
    // Each state gets its Destroy step, also one that was never entered.
    for (const auto& state : m_states)
        base::Guard("destroying a state", [&] { state->Run(FsmStateBase::Step::Destroy, *this, 0, 0); });
    EndLife();
}

} // namespace framework
