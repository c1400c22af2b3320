// One small thing that an entity does: move, expire, hurt what it touches. The entity owns its behaviours, steps them
// every physics step and releases them when it is hidden. A behaviour is never reused, and its memory outlasts its
// own step, so after a callback that may have hidden the entity it only has to ask IsAlive().
#pragma once

#include "base/Pool.h"

#include <type_traits>

namespace battle {

class CustomEntityLogicBase;

class BehaviourBase : public base::Poolable {
public:
    bool IsDisable = false;

    virtual void FixedUpdate(float /*fixedDeltaTime*/, float /*fixedTime*/) {}
    // Asked by its entity a little ahead of its step, once the behaviour's first lines are at hand, for what the step
    // will read beyond them (base::Prefetch), so that a crowd's misses overlap. It reads its own fields only.
    virtual void FetchAhead() const {}
    void Clear() override { IsDisable = false; }

    // Whether T has a step of its own. Those that have none are not visited when their entity steps.
    template <class T>
    static constexpr bool Steps() {
        return !requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (BehaviourBase::*)(float, float)>; };
    }

private:
    friend class CustomEntityLogicBase;
    bool m_steps = true;
    bool m_asleep = false;
};

// The initialiser that CustomEntityLogicBase::AddBehaviour calls.
template <class... Args>
class IBehaviourRun {
public:
    virtual ~IBehaviourRun() = default;
    virtual void Run(CustomEntityLogicBase* entityLogic, Args... args) = 0;
};

} // namespace battle
