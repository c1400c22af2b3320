// What the player brings into a run.
#include "base/Text.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"

namespace battle::PlayerCalculator {
namespace {

using namespace shell::BusinessConstants::AttrName;
namespace Armor = shell::BusinessConstants::Equipment::Armor;

// "weapon_8_attack" is the attribute "attack" of number 8.
std::optional<std::pair<int, std::string>> SplitNumberedKey(std::string_view key) {
    // For "weapon_8_attack" the first underscore is at 6 and the digits end at 8, which gives 8
    // and "attack". In "weapon_all_attack" no underscore is followed by digits and another
    // underscore, so the result is empty.
    for (auto at = key.find('_'); at != key.npos; at = key.find('_', at + 1)) {
        const auto end = key.find_first_not_of("0123456789", at + 1);
        // Digits that end the key, or that have no name after their underscore, do not count:
        // "weapon_8_" gives nothing.
        if (end == key.npos || end + 1 == key.size() || key[end] != '_') continue;
        if (const std::optional<int> id = base::ParseInt(key.substr(at + 1, end - at - 1)))
            return std::pair(*id, std::string(key.substr(end + 1)));
    }
    return std::nullopt;
}

// The first list that holds the key wins, so the order of the tests decides for a key that stands
// in several.
AttributeMap& GroupOf(OutsideAttributes& outside, const std::string& key) {
    if (BladeAttrName.Contains(key)) return outside.OutsideAttrBlade;
    if (AllCommonAttrName.Contains(key)) return outside.OutsideAttrAllCommon;
    if (PlayerAttrName.Contains(key)) return outside.OutsideAttrPlayer;
    if (SpecialAttrName.Contains(key)) return outside.OutsideAttrSpecial;
    return outside.OutsideAttrOther;
}

// Plain keys add to their group, while numbered ones overwrite the entry for their number and
// name. A "weapon_", "label_" or "hero_" key without a number is dropped, and so is a "hero_" key
// with any name but TransformDamagePercent.
void Sort(OutsideAttributes& outside, const std::string& key, float value) {
    const bool isWeapon = key.starts_with("weapon_");
    const bool isLabel = key.starts_with("label_");
    if (!isWeapon && !isLabel && !key.starts_with("hero_")) {
        GroupOf(outside, key)[key] += value;
        return;
    }
    const auto numbered = SplitNumberedKey(key);
    if (!numbered) return;
    const auto& [id, name] = *numbered;
    if (isWeapon)
        outside.OutsideAttrWeapon[id][name] = value;
    else if (isLabel)
        outside.OutsideAttrLabel[id][name] = value;
    else if (name == TransformDamagePercent)
        outside.OutsideTransform[id] = value;
}

AttributeMap HeroAttributes(const AttributeMap& own) {
    AttributeMap hero;
    // An attribute the player lacks stays absent here too, rather than becoming zero.
    const auto copy = [&](const char* key) {
        if (const std::optional<float> value = FindAttribute(own, key)) hero[key] = *value;
    };
    // Each value is raised by its own share: a life of 200 with a share of 0.5 becomes 300. A
    // share whose value is missing has no effect, because RaiseAttribute does not insert.
    for (const auto& [key, share] : {std::pair(Life, LifePercent),
                                     {HotByRound, HotByRoundPercent},
                                     {HotPercentByRound, HotPercentByRoundPercent},
                                     {ShieldByRound, ShieldByRoundPercent},
                                     {ShieldPercentByRound, ShieldPercentByRoundPercent}}) {
        copy(key);
        RaiseAttribute(hero, key, AttributeOf(own, share));
    }
    copy(FirstAid);
    // The base share is added only for a player who has FirstAid; without it neither key appears.
    if (own.contains(FirstAid)) hero[FirstAidPercent] = AttributeOf(own, FirstAidPercent) + Armor::FirstAidBasePercent;
    hero[DamageReduceNearChance] = Armor::PlayerReduceNear;
    hero[DamageReduceFarChance] = Armor::PlayerReduceFar;
    copy(DamageReduceFixed);
    copy(DamageReducePercent);
    return hero;
}

} // namespace

// The weapon list and the grouped attributes add to what is there, so a second call without a
// clear between would list each weapon twice and double the groups.
void ProcessOutside() {
    BattleRoleData& run = RoleData();
    for (const auto& [id, weapon] : server::Block<playerdata::WeaponServerData>().ReadData()) {
        if (!weapon) continue;
        run.OutsideActiveWeapon.push_back(id);
        run.OutsideWeaponLevel[id] = weapon->level;
    }
    // Every weapon of the table is entered, owned or not, because GatherSlot gives no weapon for
    // an id that is missing here.
    for (const config::WeaponConfig* weapon : config::Tb().TbWeapon->DataList())
        run.OutsideAttrRawWeaponAttr[weapon->Id] = weapon->GetBasicProperty();

    const auto& attributes = server::Block<playerdata::AttributeServerData>();
    // Zero values are left out, so that the tests for a key's presence see only attributes the
    // player really has.
    for (const config::AttributeConfig* row : config::Tb().TbAttribute->DataList())
        if (const float value = attributes.GetAttribute(row->Name); value != 0) Sort(run, row->Name, value);
    // Must follow the loop above, which fills OutsideAttrPlayer.
    run.PlayerAttributeDict = HeroAttributes(run.OutsideAttrPlayer);
}

} // namespace battle::PlayerCalculator
