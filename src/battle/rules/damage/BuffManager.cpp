/*
 * Gives buffs to characters, applies their effects and takes them away when their time is up. The
 * buffs live in each character's data; the manager keeps only who is registered and which ids may
 * have buffs to update. FixedUpdate visits those ids and UpdateBuffs counts down hits and time. An
 * effect may kill its character and clear the buffs in the middle of a step, which is why lists
 * are copied and references tested again.
 */
#include "battle/rules/damage/BuffManager.h"

#include "base/Format.h"
#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/Calculators.h"
#include "config/ConfigUtil.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "shell/constants/AssetNames.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using base::Format;
using startup::Logger;
using Buff = std::shared_ptr<BuffRuntimeData>;

void Hurt(CharacterEntityLogicBase& character, BuffRuntimeData& buff) {
    if (buff.EffectTimes > buff.EffectMaxTimes) return;
    AttackInfo info(buff.Config->AttributeDict);
    // Other avoids both the near and far reductions and the error for Unknown. The source stays
    // Unknown, so the damage enters no player total.
    info.RangeType = EAttackRangeType::Other;
    // Counted first: a killing blow may clear the buff.
    ++buff.EffectTimes;
    buff.EffectColdDownTime = buff.Config->EffectInterval;
    shell::CustomGameEntry::Get<AttackManager>()->Attack(info, &character);
}

void Remove(CharacterEntityLogicBase& character, CharacterEntityDataBase& data, const Buff& buff) {
    // `buff` must not refer into this list, since erasing moves the elements; the caller passes
    // one from its copy. The list is already without the buff when UpdateAttribute and
    // OnBuffRemove are called.
    std::erase(data.BuffList, buff);
    switch (buff->LogicType) {
    case EBuffLogicType::Freeze: character.SetFreezeState(false); break;
    case EBuffLogicType::StaticAttribute: CharacterCalculator::UpdateAttribute(data); break;
    case EBuffLogicType::Attack: break;
    case EBuffLogicType::Unknown:
        Logger::Error(Format("Unable to process Buff logic. Please check the field {0}, Buff configurationId:{1}",
                             buff->Config->BuffLogicType, buff->ConfigId));
    }
    character.OnBuffRemove(*buff);
    base::Release(buff);
}

} // namespace

const config::BuffConfig* BuffManager::Checker::TryGetBuffConfig(int buffId) {
    const config::BuffConfig* row = config::Tb().TbBuff->GetOrDefault(buffId);
    if (!row) Logger::Error(Format("BuffManager: Invalid Buff Config Id:{0}", buffId));
    return row;
}

void BuffManager::OnCreate() {
    FrameworkComponent::OnCreate();
    SetEnabled(false);
}

void BuffManager::OnEnterFight() {
    SetEnabled(true);
}

// Forgets the characters but leaves the buffs in their data alone.
void BuffManager::OnLeaveFight() {
    SetEnabled(false);
    _characterDict.clear();
    _buffedIds.clear();
}

void BuffManager::Register(CharacterEntityLogicBase* character) {
    const std::shared_ptr<CharacterEntityDataBase> data = base::Deref(character).CharacterData();
    // A second registration under the same id ends here, so its buffs are not announced twice.
    if (!_characterDict.try_emplace(base::Deref(data).Id(), character, character->Showing()).second) return;
    if (!data->BuffList.empty()) _buffedIds.insert(data->Id());
    // Announces buffs that the data got before its character came. The copy lets OnBuffAdd change
    // the list.
    for (const Buff& buff : std::vector(data->BuffList))
        character->OnBuffAdd(*buff);
}

// The id may stay in _buffedIds; the next FixedUpdate finds no character for it and drops it.
void BuffManager::Unregister(CharacterEntityLogicBase* character) {
    _characterDict.erase(base::Deref(character).Id());
}

// Works on data that has no character yet, so it calls no OnBuffAdd. Unlike
// AddBuffToCharacterEntity it does not look for the same buff, so adding one twice gives two
// entries.
void BuffManager::AddBuffToCharacterData(CharacterEntityDataBase& data, int buffId) {
    const config::BuffConfig* row = Checker::TryGetBuffConfig(buffId);
    if (!row) return;
    if (row->BuffLogicType != static_cast<int>(EBuffLogicType::StaticAttribute))
        return Logger::Error("BuffManager error! Only staticAttribute type buff is allowed to add to character data!");
    data.BuffList.push_back(BuffRuntimeData::Create(GenBuffId(), *row));
    // Data not yet registered is left out here; Register adds its id later.
    if (_characterDict.contains(data.Id())) _buffedIds.insert(data.Id());
    CharacterCalculator::UpdateAttribute(data);
}

void BuffManager::AddBuffToCharacterEntity(CharacterEntityLogicBase* character, int buffId) {
    const config::BuffConfig* row = Checker::TryGetBuffConfig(buffId);
    if (!row || !character || !character->CharacterData()) return;
    // A buff the character already has gets no second entry, only a call to OnBuffOverlay.
    for (const Buff& buff : character->CharacterData()->BuffList)
        if (buff->ConfigId == buffId) return character->OnBuffOverlay(*buff);
    InternalAddBuff(*character, *row);
}

void BuffManager::InternalAddBuff(CharacterEntityLogicBase& character, const config::BuffConfig& config) {
    const std::shared_ptr<CharacterEntityDataBase> data = character.CharacterData();
    const auto type = config::ConfigUtil::ToEnum<EBuffLogicType>(config.BuffLogicType);
    // Enemies cannot be frozen, so the buff is not even listed.
    if (type == EBuffLogicType::Freeze && data->TypeId() == shell::BusinessConstants::EntityType::Enemy) return;

    // Holds its own share of the buff, as an immediate hit below may empty the list.
    const Buff buff = data->BuffList.emplace_back(BuffRuntimeData::Create(GenBuffId(), config));
    _buffedIds.insert(data->Id());
    switch (type) {
    case EBuffLogicType::Freeze: character.SetFreezeState(true); break;
    case EBuffLogicType::StaticAttribute: CharacterCalculator::UpdateAttribute(*data); break;
    case EBuffLogicType::Attack:
        if (config.IsEffectImmediate) Hurt(character, *buff);
        break;
    case EBuffLogicType::Unknown:
        Logger::Error(Format("无法处理Buff的逻辑，需要检查字段{0}，Buff配置Id:{1}", config.BuffLogicType, config.Id));
    }
    // The immediate hit may have ended the buff already, and then it is not announced.
    if (buff->IsAlive()) character.OnBuffAdd(*buff);
}

void BuffManager::FixedUpdate() {
    // Whole milliseconds only: a step of 0.0167 seconds counts as 16.
    const int milliseconds = Truncate(engine::Time::FixedDelta() * 1000.0f);
    _characterIdList.clear();
    // In the order of their ids. One whose buffs ran out, or who left, is looked at again only once it gets more.
    for (auto id = _buffedIds.begin(); id != _buffedIds.end();) {
        const auto found = _characterDict.find(*id);
        const CharacterEntityLogicBase* character = found == _characterDict.end() ? nullptr : found->second.Get();
        if (character && !character->CharacterData()->BuffList.empty())
            _characterIdList.push_back(*id++);
        else
            id = _buffedIds.erase(id);
    }
    // Runs over the list made above, because updates may change the set and the dictionary.
    for (const int id : _characterIdList)
        UpdateBuffs(id, milliseconds);
}

void BuffManager::UpdateBuffs(int entityId, int milliseconds) {
    // Looked up afresh, since an earlier update in this step may have hidden this character.
    const base::Ref<CharacterEntityLogicBase> character = base::ValueOr(_characterDict, entityId);
    if (!character) return;
    const std::shared_ptr<CharacterEntityDataBase> data = character->CharacterData();
    for (const Buff& buff : std::vector(data->BuffList)) {
        if (buff->LogicType == EBuffLogicType::Attack && buff->EffectTimes < buff->EffectMaxTimes) {
            // Hurt sets the wait back to the full interval and drops any overshoot: an interval of
            // 50 with steps of 20 goes 30, 10, -10 and hits at every third step.
            buff->EffectColdDownTime -= milliseconds;
            if (buff->EffectColdDownTime <= 0) Hurt(*character, *buff);
        }
        // The damage may have hidden the character and released its buffs.
        if (!character) return;
        // A buff that has used up its hits stays until its time runs out. As the hit comes before
        // this, a buff can still strike in its last step.
        if (!buff->IsAlive() || buff->IsPermanent) continue;
        buff->TimeLeft -= milliseconds;
        if (buff->TimeLeft <= 0) Remove(*character, *data, buff);
    }
}

} // namespace battle
