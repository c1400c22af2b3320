// What other players may see of a player. It is stored beside the player at every save, so that rankings and member
// lists never have to load whole players.
#pragma once

#include "backend/World.h"

namespace backend {

struct Card {
    int user_id = 0, area = 0, level = 0, chapter = 0, distance = 0, grade = 0, worshiped_times = 0;
    int last_login = 0, position = 0, contribution_history = 0;
    /// The best weapon: by quality, then stars, then level.
    int weapon_id = 0, quality = 0, star = 0, weapon_level = 0;
    std::string name;
    WornAvatars avatar;
    VORLEK_FIELDS(user_id, area, level, chapter, distance, grade, worshiped_times, last_login, position,
                  contribution_history, weapon_id, quality, star, weapon_level, name, avatar)

    int Worn(const std::string& type) const;
};

/// Stores the player's card, and records the milestones that the player is the first to reach.
void Publish(World& world, const Player& player);
/// Refuses an id that nobody has.
Card CardOf(World& world, int userId);
/// Oldest player first.
std::vector<Card> AllCards(World& world);

/// A rank target and the player who reached it first.
struct Milestone {
    int rank_target_id = 0, user_id = 0, area = 0, head_icon = 0;
    std::string rank_type, name;
    VORLEK_FIELDS(rank_target_id, user_id, area, head_icon, rank_type, name)
};

std::vector<Milestone> Milestones(World& world);
/// Those that clients hear of. The power and club boards have no button to claim from, so one of theirs would light a
/// red dot for ever.
std::vector<Milestone> AnnouncedMilestones(World& world);
/// Each pair is a rank type and the figure that the holder has reached in it.
void ReachMilestones(World& world, const Card& holder, std::initializer_list<std::pair<std::string_view, int>> figures);

} // namespace backend
