/*
 * Adds up what a player's possessions are worth as attributes and boils the result down to one
 * grade. StrengthOf starts from an empty Strength on each call, puts the configured base values
 * into the total, then lets growth, technologies, avatars and cards contribute in turn. The
 * contributors here go through Strength::Add, which keeps the total and the breakdown by source in
 * step. The grade is worked out last because it reads the finished total, and AttributeRecord
 * turns the whole into JSON for the client.
 */
#include "backend/state/Strength.h"

#include "backend/Calendar.h"
#include "backend/state/GrowthStrength.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "config/ConfigUtil.h"
#include "config/content/AllianceTables.h"
#include "config/content/AvatarTables.h"
#include "config/content/OfferTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

void AddCards(Strength& strength, const World& world, const Player& player) {
    for (const PaidItem& card : player.paid_item) {
        // The expiry day itself no longer counts: a card that expires on day 10 still adds its
        // attributes on day 9 and is skipped on day 10.
        if (card.item_type != "monthly_gift" || DayOfDate(card.expire_date) <= DayOf(world.now)) continue;
        const config::MonthlyGiftConfig& gift = world.tables->TBMonthlyGift->Get(card.item_id);
        // The patrol's clock looks for its extra hours under a source of their own.
        for (const auto& [attribute, amount] : config::ConfigUtil::Get<std::string, float>(gift, "Attribute", "Amount"))
            strength.Add(attribute == "idle_expand" ? "effect_resource" : "monthlt_gift", attribute, amount);
    }
}

// What has been researched is the player's own, and stays after leaving the club.
void AddTechnologies(Strength& strength, const config::Tables& tables, const Player& player) {
    // An id and level without a row in the table add nothing.
    for (const auto& [id, level] : player.alliance_params.technology)
        if (const auto* row = tables.TbAllianceTechnology->GetTechnologyByIdAndLevel(id, level))
            for (const auto& [attribute, amount] : tables.TbAllianceTechnology->GetItemList(*row))
                strength.Add("alliance_params", attribute, amount);
}

void AddAvatars(Strength& strength, const config::Tables& tables, const Player& player) {
    for (const Avatar& avatar : player.avatar) {
        // An unknown type name, a type without configuration and an id and star without a row all
        // end in a null pointer, so such an avatar is passed over.
        const auto type = base::ParseEnum<config::EAvatarType>(avatar.avatar_type);
        const config::AvatarTypeConfigData* kind = type ? tables.TbAvatar->GetAvatarTypeConfigData(*type) : nullptr;
        if (const config::AvatarConfig* row = kind ? kind->GetAvatarConfig(avatar.avatar_id, avatar.star) : nullptr)
            for (const auto& [attribute, amount] : row->AttrList)
                strength.Add("avatar", attribute, amount);
    }
}

} // namespace

int GradeOf(const Attributes& attributes) {
    double grade = 0;
    // A name picks a share by its prefix and a weight by its ending; "_percent" is tested first,
    // and a name that fits no ending adds nothing. So 5 of "blade_attack" gives 1 * 10 * 5 = 50,
    // while 0.2 of a "hero_" name ending in "_percent" gives about 0.1 * 1000 * 0.2 = 20.
    for (const auto& [name, amount] : attributes) {
        // What helps one weapon, one label or one hero is at work in a part of a run only.
        const double share = name.starts_with("hero_")                                   ? 0.1
                             : name.starts_with("weapon_") || name.starts_with("label_") ? 0.3
                                                                                         : 1;
        if (name.ends_with("_percent"))
            grade += share * 1000 * amount;
        else if (name.ends_with("attack") || name.ends_with("_byround") || name == "damage_reduce")
            grade += share * 10 * amount;
        else if (name == "life")
            grade += amount;
    }
    return base::ToInt(grade);
}

void Strength::Add(const std::string& source, const std::string& attribute, float amount) {
    // Zero amounts leave no entry in either map, so a source appears only once it has contributed
    // something. Negative amounts do pass.
    if (attribute.empty() || amount == 0) return;
    sources[source][attribute] += amount;
    total[attribute] += amount;
}

int Strength::Whole(const std::string& attribute) const {
    return base::ToInt(base::ValueOr(total, attribute));
}

Strength StrengthOf(World& world, const Player& player) {
    Strength strength;
    constexpr std::string_view kPrefix = "attribute_";
    // "attribute_life" becomes "life". This assigns rather than adds, so it has to come before the
    // contributors. Base values have no source, so the sources alone add up to less than the total
    // wherever a base value is positive.
    for (const config::BaseConfig* row : world.tables->TbBase->DataList())
        if (row->Key.starts_with(kPrefix)) strength.total[row->Key.substr(kPrefix.size())] = row->FloatValue;
    AddGrowth(strength, *world.tables, player);
    AddTechnologies(strength, *world.tables, player);
    AddAvatars(strength, *world.tables, player);
    AddCards(strength, world, player);
    strength.grade = GradeOf(strength.total);
    return strength;
}

base::Json AttributeRecord(World& world, const Player& player) {
    const Strength strength = StrengthOf(world, player);
    const Main& main = player.main;
    return {{"id", main.id},
            {"user_id", main.id},
            {"area", main.area},
            {"name", main.name},
            {"level", main.level},
            {"grade", strength.grade},
            {"worshiped_times", player.ledger.worshiped_times},
            {"avatar", base::ToJson(player.ledger.worn)},
            {"attribute", base::ToJson(strength.total)},
            {"attribute_cache", base::ToJson(strength.sources)}};
}

} // namespace backend
