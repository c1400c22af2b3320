/*
 * Ties a shown entity to its character data: OnShow registers it with the BuffManager and listens
 * to CurHp, and OnHide undoes both. Health changes then arrive in OnHpChange, which tells healing
 * from death, while the damage and buff rules call the text and effect methods directly. The data
 * pointer must last until OnReleaseEntityData, because OnHide needs it to unregister.
 */
#include "battle/entities/base/CharacterEntityLogicBase.h"

#include "base/Random.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/damage/BuffManager.h"
#include "battle/rules/damage/BuffRuntimeData.h"
#include "battle/rules/damage/HurtTextData.h"
#include "battle/rules/text/FloatTextManager2.h"
#include "config/content/EntityTables.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using shell::CustomGameEntry::Get;

// Only Normal depends on who was hit; the other types look the same on the player and on enemies.
const auto& StyleOf(HurtTextType type, bool onPlayer) {
    switch (type) {
    case HurtTextType::Normal: return onPlayer ? TextStyleLibrary::PlayerHurt : TextStyleLibrary::EnemyHurt;
    case HurtTextType::Crit: return TextStyleLibrary::Crit;
    case HurtTextType::Heal: return TextStyleLibrary::Heal;
    case HurtTextType::ShieldDecrease: return TextStyleLibrary::Shield;
    default: return TextStyleLibrary::EnemyHurt;
    }
}

} // namespace

void CharacterEntityLogicBase::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    m_characterData = userData.Shared<CharacterEntityDataBase>();
    // Without character data nothing is registered, and OnHide returns early on the same test.
    if (!m_characterData) return;
    Get<BuffManager>()->Register(this);
    m_characterData->CurHp.Register(this, &CharacterEntityLogicBase::OnHpChange);
}

void CharacterEntityLogicBase::OnHide(bool isShutdown, const base::Any& userData) {
    CustomEntityLogicBase::OnHide(isShutdown, userData);
    _buffEffectDict.clear();
    if (!m_characterData) return;
    // Find with a null check lets the entity be hidden even when there is no BuffManager.
    if (auto* buffs = shell::CustomGameEntry::Find<BuffManager>()) buffs->Unregister(this);
    m_characterData->CurHp.Unregister(this, &CharacterEntityLogicBase::OnHpChange);
}

void CharacterEntityLogicBase::OnReleaseEntityData() {
    CustomEntityLogicBase::OnReleaseEntityData();
    m_characterData = nullptr;
}

void CharacterEntityLogicBase::OnHpChange(int newHp, int oldHp) {
    // Healing is reported before the death test, and a drop in health that stays above zero does
    // nothing here.
    if (newHp > oldHp) OnHeal(newHp - oldHp);
    if (newHp > 0 || !m_characterData) return;
    // IsDie makes OnDie run once per showing: a change from 5 to 0 sets it and calls OnDie, while
    // a later one from 0 to -3 finds it set and only logs an error.
    if (std::exchange(m_characterData->IsDie, true))
        return startup::Logger::Error(base::Format("单位已死亡{0}，但血量依然发生了变化", GetNode()->Name()));
    OnDie();
}

void CharacterEntityLogicBase::OnHurtText(HurtTextData hurtTextData) {
    // Compares the exact type, so a class derived from PlayerEntityLogic would not count as the
    // player.
    const bool onPlayer = typeid(*this) == typeid(PlayerEntityLogic);
    HurtTextType type{};
    for (int value = 0; hurtTextData.TryPopValue(type, value);) {
        // Spreads numbers sideways so that they overlap less: a Value() of 0 gives -0.125 and 1
        // gives 0.125.
        const float jitter = (base::Rng().Value() - 0.5f) * 0.5f * 0.5f;
        // The player's text starts from zero and is passed the player's node; any other starts at
        // the entity's position with no node.
        const base::Vec3 from = onPlayer ? base::Vec3(0) : Position();
        Get<FloatTextManager2>()->CreatFloatTextInWorld(StyleOf(type, onPlayer),
                                                        base::EnumDescription(type) + std::to_string(value),
                                                        {from.x + jitter, from.y, 0}, onPlayer ? GetNode() : nullptr);
    }
}

void CharacterEntityLogicBase::OnBuffAdd(const BuffRuntimeData& buffData) {
    // A buff whose effect id has no asset gets no effect and no entry. Otherwise the effect is
    // endless, so the entry is what lets OnBuffRemove hide it.
    if (const std::string* asset = EntityManagerUtil::AssetNameOf(buffData.Config->EffectEntityId))
        _buffEffectDict[buffData.RuntimeId] =
            Entities().Effect->SpawnEffectByAssetName(*asset, {}, EffectManager::kEndless, 1, Id());
}

void CharacterEntityLogicBase::OnBuffRemove(const BuffRuntimeData& buffData) {
    if (buffData.Config->EffectEntityId == 0) return;
    // extract takes the entry out as it finds it, so a second removal of the same buff hides
    // nothing and ends in the warning.
    if (const auto effect = _buffEffectDict.extract(buffData.RuntimeId))
        Entities().Effect->HideEffect(effect.mapped());
    else
        startup::Logger::Warning("Buff在添加时，并没有调用OnBuffAdd方法创建特效资源");
}

} // namespace battle
