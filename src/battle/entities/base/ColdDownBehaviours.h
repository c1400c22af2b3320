// What makes a weapon fire by itself, and puts its icon on the battle screen for as long as the behaviour lasts.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/data/Writeable.h"

namespace battle {

// Calls back in its first step and then once a cooldown; never while that is 0. Only a weapon gets an icon.
class ColdDownBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, const IReadonly<float>* coldDown, base::Action<> action);
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;
    void Clear() override;

private:
    void CreateColdDownItem();

    base::Ref<const IReadonly<float>> _coldDown;
    base::Action<> _action;
    float _timer = 0;
    CustomEntityLogicBase* _entityLogic = nullptr;
    bool _created = false;
};

namespace ColdDownBehaviourExt {
std::shared_ptr<ColdDownBehaviour> AddColdDownBehaviour(CustomEntityLogicBase* entityLogic,
                                                        const IReadonly<float>* coldDown, base::Action<> action);
}

// The icons of a weapon that is always at work.
class NoColdDownBehaviour : public BehaviourBase, public IBehaviourRun<const IReadonly<int>*> {
public:
    void Run(CustomEntityLogicBase* entityLogic, const IReadonly<int>* itemCount) override;
    void Clear() override;

private:
    std::vector<int> _uniqueIdList;
};

} // namespace battle
