// An entity that can be hurt, healed and buffed: the hero, an enemy, the fence. It notices its own death, and shows its
// floating numbers and the effects of its buffs.
#pragma once

#include "battle/entities/base/CharacterEntityDataBase.h"
#include "battle/entities/base/CustomEntityLogicBase.h"

#include <map>

namespace battle {

class HurtTextData;

class CharacterEntityLogicBase : public CustomEntityLogicBase {
public:
    // Null unless it is shown.
    const std::shared_ptr<CharacterEntityDataBase>& CharacterData() const { return m_characterData; }

    // Called by the buff and damage rules.
    virtual void OnBuffAdd(const BuffRuntimeData& buffData);
    virtual void OnHurtText(HurtTextData hurtTextData);
    virtual void OnBuffOverlay(const BuffRuntimeData& /*buffData*/) {}
    virtual void OnBuffEffect(const BuffRuntimeData& /*buffData*/) {}
    virtual void OnBuffRemove(const BuffRuntimeData& buffData);
    virtual void SetFreezeState(bool /*isFreeze*/) {}

protected:
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    void OnReleaseEntityData() override;

    virtual void OnHpChange(int newHp, int oldHp);
    virtual void OnHeal(int /*deltaHp*/) {}
    virtual void OnDie() {}

private:
    std::shared_ptr<CharacterEntityDataBase> m_characterData;
    std::map<int, int> _buffEffectDict; // A buff's runtime id to its effect's entity id.
};

} // namespace battle
