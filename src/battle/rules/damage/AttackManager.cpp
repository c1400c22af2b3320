/*
 * Works out what a hit does to a character and keeps the counts on which later hits depend. Attack
 * checks the target, calculates the damage, takes it from shield and then health, shows the text,
 * and for the player's hits adds to the totals and hit counts. CalculateDamagePercent reads those
 * counts back for rhythm crits and stacks. Heals and shields skip the calculation and only keep
 * within their maximum.
 */
#include "battle/rules/damage/AttackManager.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/debug/CustomDebugComponent.h"
#include "engine/render/Camera.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using startup::Logger;

constexpr float kHealthyShare = 0.7f;

// Takes a null character or one without data as not living, so callers need no test of their own
// before it.
bool IsLiving(const CharacterEntityLogicBase* character) {
    const CharacterEntityDataBase* data = character ? character->CharacterData().get() : nullptr;
    return data && !data->IsDie && data->CurHp.Value() > 0;
}

// Only the top edge counts. Without a main camera nobody is above the screen, and hits land.
bool IsAboveScreen(const CharacterEntityLogicBase& character) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera && camera->WorldToScreenPoint(character.Position()).y > engine::Screen::kHeight;
}

void AddWithin(Writeable<int>& value, std::int64_t amount, int max) {
    // Adds in 64 bits, so that a large value plus a large amount cannot overflow before it is held
    // between 0 and max.
    value.SetValue(static_cast<int>(base::Clamp<std::int64_t>(value.Value() + amount, 0, max)));
}

} // namespace

void AttackManager::Attack(const AttackInfo& info, CharacterEntityLogicBase* target) {
    if (info.Attack <= 0) return Logger::Error<AttackManager>("攻击伤害不可以小于等于0");
    if (!target) return Logger::Error<AttackManager>("攻击目标为空");
    const std::shared_ptr<CharacterEntityDataBase> data = target->CharacterData();
    if (!data) return Logger::Error<AttackManager>("攻击目标的数据为空");
    if (!IsLiving(target)) return;
    // Nobody dies before the player has seen him.
    if (data->CurHp.Value() >= data->MaxHealth.Value() && IsAboveScreen(*target)) return;

    const Damage damage = CalculateDamage(info, *target);
    // The hit may hide its target, which takes its id along.
    const int targetId = data->Id();
    HurtTextData text;
    if (data->TypeId() != EntityType::Player || !CustomDebugComponent::PlayerInvincible())
        EffectDamage(damage.amount, *target, damage.isCrit, text);
    target->OnHurtText(text);

    if (info.AttackSourceType != EAttackSourceType::Player) return;
    // Counts the whole calculated damage, with what the shield took and what went beyond the last
    // health point: 20 damage to a target with 5 health left adds 20.
    StatisticsPlayerAttackEnemy(info, damage.amount);
    // Comes after the calculation, so the bonus of a hit rests on earlier hits alone.
    CountPlayerAttackEnemy(info, targetId);
}

// Reductions are added together, not applied in turn: 0.2 in general and 0.3 against far attacks
// take off half. The fixed reduction comes after them.
AttackManager::Damage AttackManager::CalculateDamage(const AttackInfo& info, CharacterEntityLogicBase& target) const {
    const CharacterEntityDataBase& data = base::Deref(target.CharacterData());
    const Bonus bonus = info.AttackAttr.IsInit ? CalculateDamagePercent(info, target) : Bonus{};

    const std::string& name = target.GetNode()->Name();
    float percent = AttributeOf(data.AttrDict, AttrName::DamageReducePercent);
    if (info.RangeType == EAttackRangeType::Far)
        percent += GetDamageReduceValue(name, data.AttrDict, AttrName::DamageReduceFarChance,
                                        AttrName::DamageReduceFarPercent);
    else if (info.RangeType == EAttackRangeType::Near)
        percent += GetDamageReduceValue(name, data.AttrDict, AttrName::DamageReduceNearChance,
                                        AttrName::DamageReduceNearPercent);
    else if (info.RangeType == EAttackRangeType::Unknown)
        Logger::Error(base::Format("未知的敌人攻击类型，无法判定伤害减免，\n{0}", info.ToString()));

    float fixed = AttributeOf(data.AttrDict, AttrName::DamageReduceFixed);
    // Damage type 0 has no reductions of its own.
    if (info.DamageType != 0) {
        percent += base::ValueOr(data.DamageReducePercentOfTypes, info.DamageType);
        fixed += base::ValueOr(data.DamageReduceFixedOfTypes, info.DamageType);
    }

    const auto attack = static_cast<float>(info.Attack);
    const float raised = bonus.percent * attack + attack;
    // An attack of 100 with a bonus of 0.5 is raised to 150; a reduction of 0.25 leaves 112.5, a
    // fixed 10 leaves 102.5, and 102 is dealt. Reductions above 1 would make it negative, hence
    // the floor.
    return {std::max(1, Truncate((raised - raised * percent) - fixed)), bonus.isCrit};
}

AttackManager::Bonus AttackManager::CalculateDamagePercent(const AttackInfo& info,
                                                           CharacterEntityLogicBase& target) const {
    const CharacterEntityDataBase& data = base::Deref(target.CharacterData());
    const AttackAttribute& attacker = info.AttackAttr;

    // Hits before this one. With a rhythm of 3 the crit comes at 4, 8 and so on, which is the
    // fifth and ninth hit. The test against the rhythm keeps the first hit out, as 0 % 4 is 0 too.
    const int hits = base::ValueOr(_attackedTimesDict, info.AttackerEntityId);
    const int rhythm = attacker.CritPerRound;
    const bool isCrit =
        (rhythm >= 1 && hits > rhythm && hits % (rhythm + 1) == 0) || base::Rng().Value() <= attacker.CritPercent;
    float percent = isCrit ? attacker.CritDamagePercent : 0;

    if (const auto* targets = base::Find(_attackedEnemyIdDict, info.AttackerEntityId)) {
        // Earlier hits on this same target, up to AttackStack: five hits with a stack of 3 count
        // as 3. The inner max keeps the clamp's upper bound from falling below 0.
        const int stacks = base::Clamp(base::ValueOr(*targets, data.Id()), 0, std::max(0, attacker.AttackStack));
        percent += static_cast<float>(stacks) * Equipment::Weapon::SameUnitBonusDamage;
    }

    // The share before this hit, and strictly above the limit: 70 of 100 gets no extra, 71 does.
    const float health = static_cast<float>(data.CurHp.Value()) / static_cast<float>(data.MaxHealth.Value());
    if (attacker.ExtraAttack70Health > 0 && health > kHealthyShare) percent += attacker.ExtraAttack70Health;

    if (data.TypeId() == EntityType::Enemy) {
        const auto status = static_cast<config::EnemyStatus>(data.SubType);
        if (status == config::EnemyStatus::Warden) percent += attacker.ExtraAttackWarden;
        if (status == config::EnemyStatus::Boss) percent += attacker.ExtraAttackBoss;
    }
    return {percent, isCrit};
}

// Rolls for a reduction that applies only by chance. If either attribute is missing, or the chance
// lies outside 0 to 1, it returns 0 without a roll.
float AttackManager::GetDamageReduceValue(std::string_view name, const AttributeMap& attributes,
                                          std::string_view chanceKey, std::string_view valueKey) {
    const std::optional<float> chance = FindAttribute(attributes, chanceKey);
    const std::optional<float> value = FindAttribute(attributes, valueKey);
    if (!chance || !value) return 0;
    if (*chance < 0 || *chance > 1) {
        Logger::Error(base::Format("{0}伤害减免概率值非法，属性名:{1}，数值:{2}", name, chanceKey, *chance));
        return 0;
    }
    return base::Rng().Value() < *chance ? *value : 0;
}

void AttackManager::EffectDamage(int damage, CharacterEntityLogicBase& target, bool isCrit, HurtTextData& text) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a listener may hide the target and release its data.
    const std::shared_ptr<CharacterEntityDataBase> data = target.CharacterData();
    // The shield takes its part first: 50 damage on a shield of 30 shows 30 as shield loss and
    // goes on with 20. If the shield takes it all, health is left alone and no second number is
    // shown.
    if (const int absorbed = std::min(base::Deref(data).Shield.Value(), damage); absorbed > 0) {
        text.AddValue(HurtTextType::ShieldDecrease, absorbed);
        data->Shield.SetValue(data->Shield.Value() - absorbed);
        damage -= absorbed;
        if (damage == 0) return;
    }
    AddWithin(data->CurHp, -damage, data->MaxHealth.Value());
    text.AddValue(isCrit ? HurtTextType::Crit : HurtTextType::Normal, damage);
}

void AttackManager::StatisticsPlayerAttackEnemy(const AttackInfo& info, int damage) {
    // 0 is the default of an AttackInfo whose weapon type was not filled in. Such damage goes into
    // no total.
    if (info.AttackerWeaponType == 0)
        return Logger::Error(
            base::Format("Attack data statistics failed! Unable to retrieve weapon type! WeaponEntityId：{0}",
                         info.AttackerEntityId));
    int& total = StatisticsDict()[info.AttackerWeaponType];
    // Summed as double, so the addition cannot overflow an int before the conversion.
    total = base::ToInt(static_cast<double>(total) + damage);
}

void AttackManager::CountPlayerAttackEnemy(const AttackInfo& info, int targetEntityId) {
    ++_attackedTimesDict[info.AttackerEntityId];
    ++_attackedEnemyIdDict[info.AttackerEntityId][targetEntityId];
}

// The text shows the full amount, even where the maximum cuts it: healing 30 at 90 of 100 shows 30
// and ends at 100.
void AttackManager::CureCharacter(CharacterEntityLogicBase* target, int amount) {
    if (!IsLiving(target)) return;
    HurtTextData text;
    text.AddValue(HurtTextType::Heal, amount);
    const std::shared_ptr<CharacterEntityDataBase> data = target->CharacterData();
    AddWithin(data->CurHp, amount, data->MaxHealth.Value());
    target->OnHurtText(text);
}

void AttackManager::AddShield(CharacterEntityLogicBase* target, int amount) {
    if (!IsLiving(target)) return;
    CharacterEntityDataBase& data = *target->CharacterData();
    AddWithin(data.Shield, amount, data.MaxShield());
}

base::OrderedMap<int, int>& AttackManager::StatisticsDict() {
    // The address is kept from the first call on, so the role data's map must stay where it is.
    if (!_statisticsDictCache) _statisticsDictCache = &RoleData().WeaponDamageDict;
    return *_statisticsDictCache;
}

std::int64_t AttackManager::GetPlayerTotalDamage() {
    // Several int totals together may go beyond an int, so the sum is 64 bits wide.
    std::int64_t total = 0;
    for (const auto& [weapon, damage] : StatisticsDict())
        total += damage;
    return total;
}

void AttackManager::Clear() {
    _attackedEnemyIdDict.clear();
    _attackedTimesDict.clear();
    // This is the role data's own map, so the totals must be read before the clear.
    StatisticsDict().clear();
}

} // namespace battle
