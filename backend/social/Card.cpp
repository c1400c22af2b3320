/*
 * Saves a summary of a player under the player's id, and records who first met each ranked target.
 * Publish builds the card, saves it and passes it with three figures to ReachMilestones, which
 * saves a milestone for each target met that has none yet. The other functions read the saved
 * cards and milestones back.
 */
#include "backend/social/Card.h"

#include "backend/Refusal.h"
#include "backend/state/Strength.h"
#include "base/OrderedMap.h"
#include "config/content/ProgressTables.h"

namespace backend {

int Card::Worn(const std::string& type) const {
    return base::ValueOr(avatar, type);
}

void Publish(World& world, const Player& player) {
    const Main& main = player.main;
    Card card{.user_id = main.id,
              .area = main.area,
              .level = main.level,
              .chapter = main.chapter,
              .distance = player.user_chapter.distance,
              .grade = StrengthOf(world, player).grade,
              .worshiped_times = player.ledger.worshiped_times,
              .last_login = player.ledger.last_seen,
              .position = player.alliance_params.position,
              .contribution_history = player.alliance_params.contribution_history,
              .name = main.name,
              .avatar = player.ledger.worn};
    // Kept apart from the card's weapon, which need not be the one of the highest level; 0 without
    // weapons.
    int highestLevel = 0;
    for (const Weapon& weapon : player.weapon) {
        highestLevel = std::max(highestLevel, weapon.level);
        const std::tuple rank(weapon.quality, weapon.star, weapon.level, weapon.weapon_id);
        // std::tie holds references, so assigning to best writes the card's four fields. Fields
        // are compared from the left: quality 3 at level 1 beats quality 2 at level 90, while
        // highestLevel is still 90.
        auto best = std::tie(card.quality, card.star, card.weapon_level, card.weapon_id);
        if (rank > best) best = rank;
    }
    world.database.Save("card", main.id, card);
    ReachMilestones(world, card, {{"chapter", card.chapter}, {"grade", card.grade}, {"weapon", highestLevel}});
}

Card CardOf(World& world, int userId) {
    return Existing(world.database.Load<Card>("card", userId));
}

std::vector<Card> AllCards(World& world) {
    return world.database.LoadAll<Card>("card");
}

std::vector<Milestone> Milestones(World& world) {
    return world.database.LoadAll<Milestone>("milestone");
}

std::vector<Milestone> AnnouncedMilestones(World& world) {
    std::vector<Milestone> reached = Milestones(world);
    // The other types, such as "grade", are dropped from this copy but stay in the database.
    std::erase_if(reached,
                  [](const Milestone& one) { return one.rank_type != "chapter" && one.rank_type != "weapon"; });
    return reached;
}

void ReachMilestones(World& world, const Card& holder,
                     std::initializer_list<std::pair<std::string_view, int>> figures) {
    for (const config::RankTargetConfig* row : world.tables->TbRankTarget->DataList())
        for (const auto& [type, figure] : figures) {
            // Equality is enough, and one figure may meet several rows: 25 meets both 10 and 20.
            if (row->RankType != type || figure < row->Requirement) continue;
            // A row already held is left as it is, with the name and icon its holder had then.
            if (world.database.Read("milestone", std::to_string(row->Id))) continue;
            world.database.Save(
                "milestone", row->Id,
                Milestone{row->Id, holder.user_id, holder.area, holder.Worn("head_icon"), row->RankType, holder.name});
        }
}

} // namespace backend
