// The pieces of a player's state, named as they are on the wire. Only what this server fills in is here.
#pragma once

#include "base/Json.h"

#include <map>

namespace backend {

/// (item id, amount), in order.
using Awards = std::vector<std::pair<int, int>>;
/// (id, times).
using Counts = std::vector<std::pair<int, int>>;
using Attributes = std::map<std::string, float>;

struct Main {
    int id = 0, area = 0, level = 1, exp = 0, chapter = 1, money = 0, jade = 0, energy = 0;
    int talent_point = 0, achievement = 0, honor = 0, vip = 0, age_enum = 4, create_stamp = 0;
    int daily_reset = 0, weekly_reset = 0, monthly_reset = 0;
    std::string name, uuid, openid, channel;
    VORLEK_FIELDS(id, area, level, exp, chapter, money, jade, energy, talent_point, achievement, honor, vip, age_enum,
                  create_stamp, daily_reset, weekly_reset, monthly_reset, name, uuid, openid, channel)
};

/// What is rolled for one piece of equipment.
struct Params {
    base::Json lines = base::Json::array();
    base::Json temp_lines; ///< Null unless a refinement waits to be confirmed.
    VORLEK_FIELDS(lines, temp_lines)
};

/// One stack for each item, which stays when it is empty; one for each piece of equipment, which does not.
struct Item {
    int id = 0, item_id = 0, amount = 0, bool_lock = 0;
    std::optional<Params> params;
    VORLEK_FIELDS(id, item_id, amount, bool_lock, params)
};

struct Equipment {
    int id = 0, equipment_class = 0, equipment_id = 0;
    Params params;
    VORLEK_FIELDS(id, equipment_class, equipment_id, params)
};

struct EquipmentCell {
    int equipment_class = 0, strengthen_level = 0;
    std::vector<int> gems = std::vector<int>(5);
    VORLEK_FIELDS(equipment_class, strengthen_level, gems)
};

struct GemsTemp {
    int equipment_class = 0;
    std::vector<int> gems;
    VORLEK_FIELDS(equipment_class, gems)
};

/// The worn avatar of each type, by the type's name.
using WornAvatars = std::map<std::string, int>;

struct Template {
    int template_id = 0, active = 0;
    std::vector<GemsTemp> gems_temp;
    VORLEK_FIELDS(template_id, active, gems_temp)
};

struct Avatar {
    int id = 0;
    std::string avatar_type;
    int avatar_id = 0, star = 0;
    VORLEK_FIELDS(id, avatar_type, avatar_id, star)
};

struct Talent {
    int talent_id = 0, talent_type = 0;
    VORLEK_FIELDS(talent_id, talent_type)
};

/// `amount` counts shards, here and in Hero.
struct Weapon {
    int weapon_id = 0, level = 1, star = 0, amount = 0, quality = 0, grade = 0;
    Attributes attribute;
    VORLEK_FIELDS(weapon_id, level, star, amount, quality, grade, attribute)
};

struct Hero {
    int hero_id = 0, level = 0, star = 0, amount = 0, grade = 0;
    bool bool_wear = false;
    Attributes attribute;
    VORLEK_FIELDS(hero_id, level, star, amount, grade, bool_wear, attribute)
};

struct Spirit {
    int star = 0, exp = 0;
    VORLEK_FIELDS(star, exp)
};

struct UserChapter {
    int challenging = 0; ///< The chapter of the run under way, or 0.
    int distance = 0;    ///< The best in the highest chapter.
    std::vector<int> chapter_box;
    VORLEK_FIELDS(challenging, distance, chapter_box)
};

struct Idle {
    int rewards_start = 0, rewards_stamp = 0, purchase_times = 0, saved_purchase_times = 0;
    int energy_update = 0; ///< When stamina last refilled.
    std::vector<int> energy_purchase_stamps, canteen_meal;
    std::vector<std::tuple<int, int, std::string>> rewards;
    VORLEK_FIELDS(rewards_start, rewards_stamp, purchase_times, saved_purchase_times, energy_update,
                  energy_purchase_stamps, canteen_meal, rewards)
};

struct ChapterChallenge {
    std::vector<int> stage_cleared, stage_award;
    VORLEK_FIELDS(stage_cleared, stage_award)
};

struct Task {
    std::string task_type;
    int daily_times = 0, weekly_times = 0, monthly_times = 0, total_times = 0, seven_times = 0;
    std::vector<int> daily_done, weekly_done, monthly_done, total_done, seven_done;
    VORLEK_FIELDS(task_type, daily_times, weekly_times, monthly_times, total_times, seven_times, daily_done,
                  weekly_done, monthly_done, total_done, seven_done)
};

struct TaskIntegral {
    std::string time_type;
    int points = 0;
    std::vector<int> stage_award;
    VORLEK_FIELDS(time_type, points, stage_award)
};

struct Signing {
    int sign_times = 0;
    std::string last_sign;
    std::vector<int> accumulate_done;
    VORLEK_FIELDS(sign_times, last_sign, accumulate_done)
};

struct DailyParams {
    std::string params_type;
    int points = 0;
    VORLEK_FIELDS(params_type, points)
};

struct Advertisement {
    int advertisement_id = 0, times = 0;
    VORLEK_FIELDS(advertisement_id, times)
};

struct OnSale {
    int on_sale_id = 0, purchase_times = 0;
    VORLEK_FIELDS(on_sale_id, purchase_times)
};

struct Lotto {
    int lotto_id = 0, total_times = 0, minimum_times = 0;
    VORLEK_FIELDS(lotto_id, total_times, minimum_times)
};

/// `store_id` is the id of a limited pack, not of a product.
struct RmbGift {
    int store_id = 0;
    VORLEK_FIELDS(store_id)
};

struct Market {
    Counts weekly_purchased, daily_purchased;
    VORLEK_FIELDS(weekly_purchased, daily_purchased)
};

struct PaidItem {
    std::string item_type;
    int item_id = 0, paid_type = 0, level = 0, exp = 0, item_period = 0;
    std::string purchase_date, expire_date;
    std::vector<int> award_done;
    VORLEK_FIELDS(item_type, item_id, paid_type, level, exp, item_period, purchase_date, expire_date, award_done)
};

struct Recharge {
    int recharge_accumulated = 0, monthly_recharge_accumulated = 0;
    std::vector<int> first_jade_id_done;
    VORLEK_FIELDS(recharge_accumulated, monthly_recharge_accumulated, first_jade_id_done)
};

struct Mail {
    int id = 0, bool_read = 0, send_time = 0;
    std::string title, content;
    std::vector<std::tuple<int, int, std::string>> award;
    VORLEK_FIELDS(id, bool_read, send_time, title, content, award)
};

struct ReceivedPublicMail {
    std::vector<int> mail_received, mail_deleted;
    VORLEK_FIELDS(mail_received, mail_deleted)
};

struct RankTarget {
    std::vector<int> rank_target_ids;
    VORLEK_FIELDS(rank_target_ids)
};

struct InviteState {
    std::string invite_coupon;
    std::vector<int> stage_award;
    VORLEK_FIELDS(invite_coupon, stage_award)
};

/// The player's own side of club life. The currencies are kept when the club is left.
struct AllianceParams {
    int alliance_id = 0, position = 0, contribution = 0, contribution_history = 0, fund = 0, spell = 0;
    int donate_times = 0, boss_times = 0, boss_damage = 0, last_join = 0, last_exit = 0;
    std::vector<int> boss_stage_award;
    Counts daily_purchased, weekly_purchased;
    std::map<std::string, int> technology;
    VORLEK_FIELDS(alliance_id, position, contribution, contribution_history, fund, spell, donate_times, boss_times,
                  boss_damage, last_join, last_exit, boss_stage_award, daily_purchased, weekly_purchased, technology)
};

} // namespace backend
