/*
 * Fills a character's health from its attributes at the start and resets every field when the data
 * is cleared, releasing the buffs it still holds.
 */
#include "battle/entities/base/CharacterEntityDataBase.h"

#include "battle/rules/damage/BuffRuntimeData.h"
#include "battle/rules/data/Attributes.h"
#include "shell/constants/AttrName.h"

namespace battle {

std::shared_ptr<CharacterEntityDataBase> CharacterEntityDataBase::Create(std::string assetName) {
    return CreateCustomEntityData<CharacterEntityDataBase>(std::move(assetName));
}

void CharacterEntityDataBase::ApplyDataFromAttrDict() {
    MaxHealth.SetValue(IntAttributeOf(AttrDict, shell::BusinessConstants::AttrName::Life));
    // Reads MaxHealth back, so it has to be set first.
    CurHp.SetValue(MaxHealth.Value());
}

void CharacterEntityDataBase::Clear() {
    CustomEntityDataBase::Clear();
    MaxHealth.Clear();
    CurHp.Clear();
    Shield.Clear();
    AttrDict.clear();
    DamageReduceFixedOfTypes.clear();
    DamageReducePercentOfTypes.clear();
    // The exchange empties BuffList before the first Release, so code run by a release finds no
    // half-released list.
    for (const auto& buff : std::exchange(BuffList, {}))
        base::Release(buff);
    OriginAttrDict.clear();
    IsDie = false;
}

} // namespace battle
