// A state machine over an owner of class T, and its states. FsmComponent makes, updates and destroys machines; keep
// one across frames as a base::Ref. States are told apart by class. A change is immediate and may be asked for from
// any hook but OnLeave, or from any callback.
#pragma once

#include "base/Any.h"
#include "base/Pool.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace framework {

class FsmBase;
template <class T>
class Fsm;

// Poolable, for the owners that take their states from the pool and release them afterwards.
class FsmStateBase : public base::Poolable {
private:
    friend class FsmBase;
    template <class T>
    friend class FsmState;

    enum class Step { Init, Enter, Update, Leave, Shutdown, Destroy };
    virtual void Run(Step step, FsmBase& fsm, float elapseSeconds, float realElapseSeconds) = 0;
};

// What does not depend on the owner's class.
class FsmBase : public base::Object {
public:
    const std::string& Name() const { return m_name; }
    bool IsRunning() const { return m_current != nullptr; }
    bool IsDestroyed() const { return m_destroyed; }
    // The current state's class without its namespace; empty if there is none.
    std::string CurrentStateName() const;

    bool HasState(std::type_index state) const { return Find(state) != nullptr; }
    // Throws if the machine runs already or has no such state.
    void Start(std::type_index state);
    // Throws if the machine has not started or has no such state. Does nothing once it is destroyed.
    void ChangeState(std::type_index state);

    template <class State>
    bool HasState() const {
        return HasState(typeid(State));
    }
    template <class State>
    State* GetState() const {
        return static_cast<State*>(Find(typeid(State)));
    }
    template <class State>
    void Start() {
        Start(typeid(State));
    }
    template <class State>
    void ChangeState() {
        ChangeState(typeid(State));
    }

    // Named values that states leave for each other. A name that was never set reads as empty.
    void SetData(const std::string& name, base::Any value) { m_data[name] = std::move(value); }
    base::Any GetData(const std::string& name) const;

protected:
    FsmBase(std::string name, std::vector<std::shared_ptr<FsmStateBase>> states);

    std::vector<std::shared_ptr<FsmStateBase>> m_states;
    FsmStateBase* m_current = nullptr;

private:
    friend class FsmComponent;

    FsmStateBase* Find(std::type_index state) const;
    FsmStateBase& Require(std::type_index state) const;
    void Enter(FsmStateBase& state);
    void Init();
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

    std::string m_name;
    std::map<std::string, base::Any> m_data;
    bool m_leaving = false;
    bool m_destroyed = false;
};

template <class T>
class FsmState : public FsmStateBase {
protected:
    virtual void OnInit(Fsm<T>&) {}
    virtual void OnEnter(Fsm<T>&) {}
    virtual void OnUpdate(Fsm<T>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(Fsm<T>&, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm<T>&) {}

    template <class State>
    static void ChangeState(FsmBase& fsm) {
        fsm.ChangeState(typeid(State));
    }
    static void ChangeState(FsmBase& fsm, std::type_index state) { fsm.ChangeState(state); }

private:
    void Run(Step step, FsmBase& machine, float elapseSeconds, float realElapseSeconds) final {
        auto& fsm = static_cast<Fsm<T>&>(machine);
        switch (step) {
        case Step::Init: return OnInit(fsm);
        case Step::Enter: return OnEnter(fsm);
        case Step::Update: return OnUpdate(fsm, elapseSeconds, realElapseSeconds);
        case Step::Leave: return OnLeave(fsm, false);
        case Step::Shutdown: return OnLeave(fsm, true);
        case Step::Destroy: return OnDestroy(fsm);
        }
    }
};

template <class T>
using FsmStates = std::vector<std::shared_ptr<FsmState<T>>>;

template <class T>
class Fsm final : public FsmBase {
public:
    Fsm(std::string name, T* owner, const FsmStates<T>& states)
        : FsmBase(std::move(name), {states.begin(), states.end()}), m_owner(owner) {}

    T* Owner() const { return m_owner; }
    FsmState<T>* CurrentState() const { return static_cast<FsmState<T>*>(m_current); }

private:
    T* m_owner;
};

} // namespace framework
