/*
 * Works out a character's effective attributes from its own and those of its buffs.
 * UpdateAttribute starts from OriginAttrDict on each call and replaces the earlier results, so it
 * can run after any change of buffs without bonuses piling up. With no origin attributes it logs
 * an error and leaves the old results standing.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "battle/entities/base/CharacterEntityDataBase.h"
#include "battle/rules/damage/BuffRuntimeData.h"
#include "battle/rules/damage/Calculators.h"
#include "shell/constants/AttrName.h"
#include "shell/util/Collections.h"
#include "startup/runtime/Logger.h"

namespace battle::CharacterCalculator {
namespace {

using namespace shell::BusinessConstants::AttrName;

// The entries whose key is the prefix and a damage type, by that type.
base::OrderedMap<int, float> ByDamageType(const AttributeMap& attributes, std::string_view prefix) {
    // A key whose tail is not a number is skipped; the entries read also stay in the source
    // dictionary.
    base::OrderedMap<int, float> values;
    for (const auto& [key, value] : attributes)
        if (key.starts_with(prefix))
            if (const std::optional<int> type = base::ParseInt(key.substr(prefix.size()))) values[*type] = value;
    return values;
}

} // namespace

void UpdateAttribute(CharacterEntityDataBase& data) {
    if (data.OriginAttrDict.empty())
        return startup::Logger::Error(
            base::Format("Update Attribute Failed! Origin Attribute is Null! Character Id: {0}", data.Id()));

    AttributeMap attributes = data.OriginAttrDict;
    for (const auto& buff : data.BuffList)
        shell::ExtensionDictionary::MergeDict(attributes, buff->StaticAttributeDict);

    // A life of 100 with a share of 0.2 becomes 120. Without a Life entry the share is not taken
    // out.
    if (attributes.contains(Life)) RaiseAttribute(attributes, Life, TakeAttribute(attributes, LifePercent));
    // Taken once and kept, since a second take would give zero and CollisionAttack needs the same
    // share.
    const float attackShare = TakeAttribute(attributes, AttackPercent);
    RaiseAttribute(attributes, Attack, attackShare);
    RaiseAttribute(attributes, CollisionAttack, attackShare);

    // Both reductions read the merged attributes, so they must come before the move below.
    data.DamageReducePercentOfTypes = ByDamageType(attributes, DamageReducePercentOfSpecific);
    data.DamageReduceFixedOfTypes = ByDamageType(attributes, DamageReduceFixedOfSpecific);
    data.AttrDict = std::move(attributes);
}

} // namespace battle::CharacterCalculator
