// Gives characters their buffs and counts those down, once a fixed step while a fight is on. Characters register when
// they are shown. It lives for the whole process, reached by CustomGameEntry::Get.
#pragma once

#include "battle/rules/damage/BuffRuntimeData.h"
#include "battle/rules/flow/IFightManager.h"
#include "framework/FrameworkComponent.h"

#include <map>
#include <set>

namespace battle {

class CharacterEntityDataBase;
class CharacterEntityLogicBase;

class BuffManager : public framework::FrameworkComponent, public IFightManager {
public:
    struct Checker {
        // Null, with an error logged, for an id that the table lacks.
        static const config::BuffConfig* TryGetBuffConfig(int buffId);
    };

    void OnEnterFight() override;
    void OnLeaveFight() override;

    // Tells the character of the buffs that its data came with.
    void Register(CharacterEntityLogicBase* character);
    void Unregister(CharacterEntityLogicBase* character);

    // Before the entity exists; attribute buffs only.
    void AddBuffToCharacterData(CharacterEntityDataBase& data, int buffId);
    // A buff that the character has already neither stacks nor refreshes.
    void AddBuffToCharacterEntity(CharacterEntityLogicBase* character, int buffId);

protected:
    void OnCreate() override;
    void FixedUpdate() override;

private:
    int GenBuffId() { return ++_buffSerialId; }
    void InternalAddBuff(CharacterEntityLogicBase& character, const config::BuffConfig& config);
    void UpdateBuffs(int entityId, int milliseconds);

    int _buffSerialId = 0;
    std::map<int, base::Ref<CharacterEntityLogicBase>> _characterDict;
    // The registered characters that may have buffs: a step looks at these alone, as few ever have any.
    std::set<int> _buffedIds;
    std::vector<int> _characterIdList;
};

} // namespace battle
