/*
 * Counts a cooldown down in physics steps, calls the action when it runs out, and passes the new
 * wait to the weapon's icon, which is keyed by the entity's id. The second behaviour has no timer:
 * it spawns a row of icons under ids of its own and releases them when it is cleared.
 */
#include "battle/entities/base/ColdDownBehaviours.h"

#include "battle/entities/weapons/WeaponEntityLogicBase.h"
#include "battle/ui/hud/BattleColdDownManager.h"

namespace battle {

void ColdDownBehaviour::Run(CustomEntityLogicBase* entityLogic, const IReadonly<float>* coldDown,
                            base::Action<> action) {
    _coldDown = coldDown;
    _action = std::move(action);
    _entityLogic = entityLogic;
    CreateColdDownItem();
}

// Tried until it works, as the battle screen opens after the first weapons are out.
void ColdDownBehaviour::CreateColdDownItem() {
    auto* weapon = _created ? nullptr : dynamic_cast<WeaponEntityLogicBase*>(_entityLogic);
    // A failed spawn leaves _created false, so the next step with a cooldown other than 0 tries
    // again.
    if (const IReadonly<float>* coldDown = weapon ? weapon->TryGetColdDown() : nullptr)
        _created = BattleColdDownManager::Instance().SpawnColdDownItem(weapon, coldDown->Value(), weapon->Id());
}

void ColdDownBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    if (!_coldDown || _coldDown->Value() == 0) return;
    CreateColdDownItem();
    // Starting from 0, the first step fires. Overshoot is dropped: with a cooldown of 0.5 and
    // steps of 0.2 the timer goes 0.3, 0.1, -0.1, so calls come 0.6 apart.
    _timer -= fixedDeltaTime;
    if (_timer > 0) return;
    _action();
    // The action may have ended this behaviour or its cooldown, so both are checked before the
    // value is read again.
    if (!IsAlive() || !_coldDown) return;
    _timer = _coldDown->Value();
    if (_created) BattleColdDownManager::Instance().UpdateColdDown(_entityLogic->Id(), _timer);
}

void ColdDownBehaviour::Clear() {
    if (_created) BattleColdDownManager::Instance().ReleaseColdDown(_entityLogic->Id());
    _action = {};
}

std::shared_ptr<ColdDownBehaviour> ColdDownBehaviourExt::AddColdDownBehaviour(CustomEntityLogicBase* entityLogic,
                                                                              const IReadonly<float>* coldDown,
                                                                              base::Action<> action) {
    return entityLogic->AddBehaviour<ColdDownBehaviour>(coldDown, std::move(action));
}

void NoColdDownBehaviour::Run(CustomEntityLogicBase* entityLogic, const IReadonly<int>* itemCount) {
    auto* weapon = dynamic_cast<WeaponEntityLogicBase*>(entityLogic);
    BattleColdDownManager& icons = BattleColdDownManager::Instance();
    for (int i = 0; weapon && i < base::Deref(itemCount).Value(); ++i)
        icons.SpawnColdDownItem(weapon, 0, _uniqueIdList.emplace_back(icons.GetNoColdDownItemId()));
}

void NoColdDownBehaviour::Clear() {
    // The list is emptied before the first release, so a second Clear releases nothing.
    for (const int id : std::exchange(_uniqueIdList, {}))
        BattleColdDownManager::Instance().ReleaseColdDown(id);
}

} // namespace battle
