// Every hit, heal and shield of a run goes through here. It lives for the whole process, reached by
// CustomGameEntry::Get; its hit counts and damage totals belong to one battle.
#pragma once

#include "battle/rules/damage/AttackInfo.h"
#include "battle/rules/damage/HurtTextData.h"
#include "battle/rules/data/Attributes.h"
#include "framework/FrameworkComponent.h"

#include <cstdint>
#include <unordered_map>

namespace battle {

class CharacterEntityLogicBase;

class AttackManager : public framework::FrameworkComponent {
public:
    struct Damage {
        int amount = 0;
        bool isCrit = false;
    };
    struct Bonus {
        float percent = 0;
        bool isCrit = false;
    };

    void Attack(const AttackInfo& info, CharacterEntityLogicBase* target);
    void CureCharacter(CharacterEntityLogicBase* target, int amount);
    void AddShield(CharacterEntityLogicBase* target, int amount);

    // The steps of Attack. Damage is at least 1, however high the target's reductions.
    Damage CalculateDamage(const AttackInfo& info, CharacterEntityLogicBase& target) const;
    Bonus CalculateDamagePercent(const AttackInfo& info, CharacterEntityLogicBase& target) const;
    static float GetDamageReduceValue(std::string_view name, const AttributeMap& attributes, std::string_view chanceKey,
                                      std::string_view valueKey);
    static void EffectDamage(int damage, CharacterEntityLogicBase& target, bool isCrit, HurtTextData& text);
    void StatisticsPlayerAttackEnemy(const AttackInfo& info, int damage);
    void CountPlayerAttackEnemy(const AttackInfo& info, int targetEntityId);

    // Damage by weapon kind.
    base::OrderedMap<int, int>& StatisticsDict();
    std::int64_t GetPlayerTotalDamage();
    void Clear();

private:
    // By attacker, and by attacker and then target.
    std::unordered_map<int, int> _attackedTimesDict;
    std::unordered_map<int, std::unordered_map<int, int>> _attackedEnemyIdDict;
    base::OrderedMap<int, int>* _statisticsDictCache = nullptr;
};

} // namespace battle
