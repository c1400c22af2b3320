#include "battle/entities/base/FsmBehaviour.h"

#include "base/Format.h"
#include "startup/runtime/Logger.h"

namespace battle {

void FsmBehaviour::Prepare(const std::type_info& owner, std::vector<std::shared_ptr<base::Poolable>> states) {
    m_name = base::Format("{0}_{1}", base::TypeName(owner), _entityLogic->Id());
    m_states = std::move(states);
}

void FsmBehaviour::Start(std::type_index stateType) {
    if (!m_fsm) return startup::Logger::Error<FsmBehaviour>("未初始化");
    m_fsm->Start(stateType);
}

// The machine goes first, so that the current state still has its fields when it is left.
void FsmBehaviour::Clear() {
    if (m_fsm && startup::GameEntry::Fsm()) startup::GameEntry::Fsm()->DestroyFsm(m_fsm);
    for (const auto& state : std::exchange(m_states, {}))
        base::Release(state);
}

} // namespace battle
