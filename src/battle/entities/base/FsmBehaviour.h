// Gives an entity a state machine for as long as it holds this behaviour. The machine advances once a frame, with the
// framework's others.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "framework/fsm/FsmComponent.h"
#include "startup/launch/GameEntry.h"

namespace battle {

template <class T>
class EntityStateBase : public framework::FsmState<T> {};

class FsmBehaviour : public BehaviourBase, public IBehaviourRun<> {
public:
    void Run(CustomEntityLogicBase* entityLogic) override { _entityLogic = entityLogic; }

    // T is the entity's class.
    template <class T>
    void Init(const framework::FsmStates<T>& states) {
        Prepare(typeid(T), {states.begin(), states.end()});
        m_fsm = startup::GameEntry::Fsm()->CreateFsm(m_name, static_cast<T*>(_entityLogic), states);
    }
    void Start(std::type_index stateType);
    template <class State>
    void Start() {
        Start(typeid(State));
    }

    const std::string& FsmName() const { return m_name; }
    // Null before Init.
    framework::FsmBase* Machine() const { return m_fsm; }

    void Clear() override;

private:
    void Prepare(const std::type_info& owner, std::vector<std::shared_ptr<base::Poolable>> states);

    CustomEntityLogicBase* _entityLogic = nullptr;
    std::string m_name;
    base::Ref<framework::FsmBase> m_fsm;
    std::vector<std::shared_ptr<base::Poolable>> m_states;
};

} // namespace battle
