// The keys of the tunable constants in `TbBasic`. They match the rows of the table letter for letter.
#pragma once

#include <string>

namespace shell::BusinessConstants::BasicName {

// Battle
inline constexpr auto BATTLE_STORE_SALE_RATIO = "battle_store_sale_ratio";
inline constexpr auto BATTLE_SILVER_COIN_INITIAL_VALUE = "battle_silver_coin_initial_value";
inline constexpr auto BATTLE_SILVER_COIN_SPAWN_CHANCE = "battle_silver_coin_spawn_chance";
inline constexpr auto BATTLE_EVENT_SEQUENCE = "battle_event_sequence";
inline constexpr auto ALLIANCE_BOSS_INIT_SILVER = "alliance_boss_init_silver";
inline constexpr auto BATTLE_ALLIANCE_BOSS_EVENT_SEQUENCE = "battle_alliance_boss_event_sequence";
inline constexpr auto ALLIANCE_SECONDS_LIMIT = "alliance_seconds_limit";
inline constexpr auto BATTLE_STORE_REFRESH_SILVER_COST_BY_TIMES = "battle_store_refresh_silver_cost_by_times";
inline constexpr auto BATTLE_STORE_REFRESH_ADVERTISEMENT_ID = "battle_store_refresh_advertisement_id";
inline constexpr auto BATTLE_STORE_REFRESH_ADVERTISEMENT_TIMES = "battle_store_refresh_advertisement_times";
inline constexpr auto BATTLE_STORE_REFRESH_GRID_ADVERTISEMENT_TIMES = "battle_store_refresh_grid_advertisement_times";
inline constexpr auto BATTLE_INIT_PACKAGE_AMOUNT = "battle_init_package_amount";
inline constexpr auto BATTLE_STORE_REFRESH_WEIGHT = "battle_store_refresh_weight";
inline constexpr auto BATTLE_GUIDE_WAVE_CARD_ID = "battle_guide_wave_card_id";
inline constexpr auto BATTLE_GUIDE_COMBO_CARD_ID = "battle_guide_combo_card_id";
inline constexpr auto BATTLE_GUIDE_NEGATIVE_CARD_ID = "battle_guide_negative_card_id";
inline constexpr auto BLADE_WAVE_SPEED = "blade_wave_speed";
inline constexpr auto BATTLE_LOTTERY_CARD_AMOUNT_WEIGHT = "battle_lottery_card_amount_weight";
inline constexpr auto BATTLE_INIT_PACKAGE_ROWS = "battle_init_package_rows";
inline constexpr auto BATTLE_INIT_PACKAGE_COLS = "battle_init_package_cols";
inline constexpr auto BATTLE_TD_BLADE_RANGE = "battle_td_blade_range";
inline constexpr auto BATTLE_LASER_DAMAGE_INTERVAL = "battle_laser_damage_interval";
inline constexpr auto BATTLE_LASER_LIFETIME = "battle_laser_lifetime";
inline constexpr auto BATTLE_LASER_SPLIT_DAMAGE_RATIO = "battle_laser_split_damage_ratio";

// Club
inline constexpr auto CREATE_ALLIANCE_JADE = "create_alliance_jade";
inline constexpr auto ALLIANCE_NAME_MIN_LEN = "alliance_name_min_len";
inline constexpr auto ALLIANCE_NAME_MAX_LEN = "alliance_name_max_len";
inline constexpr auto MIN_UPGRADE_ALLIANCE_POSITION = "min_upgrade_alliance_position";
inline constexpr auto MIN_SETJOIN_THRESHOLD_POSITION = "min_set_join_threshold_position";
inline constexpr auto JOIN_AFTER_EXIT_LIMIT = "join_after_exit_limit";
inline constexpr auto DONATE_ACTIVATE_AFTER_JOIN = "donate_activate_after_join";
inline constexpr auto ALLIANCE_DAILY_DONATE_TIMES = "alliance_daily_donate_times";
inline constexpr auto MIN_FIRE_MEMBER_POSITION = "min_fire_member_position";
inline constexpr auto MIN_APPLY_FOR_CAPTAIN_POSITION = "min_apply_for_captain_position";
inline constexpr auto CAPTAIN_DISAPPEAR_THRESHOLD = "captain_disappear_threshold";
inline constexpr auto MIN_UPGRADE_POSITION_POSITION = "min_upgrade_position_position";
inline constexpr auto ALLIANCE_BOSS_TIMES = "alliance_boss_times";
inline constexpr auto ALLIANCE_BOSS_ENEMY_ID = "alliance_boss_enemy_id";
inline constexpr auto ALLIANCE_BOSS_BASE_AWARD = "alliance_boss_base_award";
inline constexpr auto MIN_SETNOTICE_POSITION = "min_set_notice_position";
inline constexpr auto MAX_NOTICE_LENGTH = "max_notice_length";
inline constexpr auto ALLIANCE_INFO_TITLE = "alliance_info_title";
inline constexpr auto ALLIANCE_FIRE_CONTENT = "alliance_fire_content";
inline constexpr auto ALLIANCE_UP_POSITION_CONTENT = "alliance_up_position_content";
inline constexpr auto ALLIANCE_CAPTAIN_POSITION_CONTENT = "alliance_captain_position_content";
inline constexpr auto ALLIANCE_DOWN_POSITION_CONTENT = "alliance_down_position_content";
inline constexpr auto ALLIANCE_NAME_CHANGE_COST = "alliance_name_change_cost";
inline constexpr auto ALLIANCE_NAME_CHANGE_MIN_POSITION = "alliance_name_change_min_position";
inline constexpr auto BUSINESS_TIMES = "business_times";
inline constexpr auto MIN_BUSINESS_TOP_POSITION = "min_business_top_position";
inline constexpr auto ALLIANCE_BUSINESS_AWARD_CONTENT = "alliance_business_award_content";
inline constexpr auto ALLIANCE_BUSINESS_AWARD = "alliance_business_award";
inline constexpr auto ALLIANCE_BUSINESS_AWARD_TITLE = "alliance_business_award_title";

// Mail, offers and items
inline constexpr auto MESSAGE_AGING = "message_aging";
inline constexpr auto MONTHLY_GIFT_MAX_TIMES = "monthly_gift_max_times";
inline constexpr auto MIN_EQUIMENT_ID = "min_equipment_id";
inline constexpr auto CHANGE_NAME_JADE_COST = "change_name_jade_cost";
inline constexpr auto GEM_COMPOSE_REQUIREMENT = "gem_compose_requirement";
inline constexpr auto GEM_COMPOSE_MAX_QUALITY = "gem_compose_max_quality";
inline constexpr auto MIN_GEM_REBUILD_QUALITY = "min_gem_rebuild_quality";
inline constexpr auto GEM_REBUILD_ITEM = "gem_rebuild_item";
inline constexpr auto GEM_REBUILD_AMOUNT_QUALITY5 = "gem_rebuild_amount_quality5";
inline constexpr auto GEM_REBUILD_AMOUNT_QUALITY6 = "gem_rebuild_amount_quality6";
inline constexpr auto GEM_REBUILD_AMOUNT_QUALITY7 = "gem_rebuild_amount_quality7";

// Stamina, idle rewards, permit and canteen
inline constexpr auto MAX_STRENGTH = "max_strength";
inline constexpr auto UNIT_STRENGTH_CD = "unit_strength_cd";
inline constexpr auto MAX_IDLE_REWARDS_TIME = "max_idle_rewards_time";
inline constexpr auto IDLE_FAST_FREE_TIMES = "idle_fast_free_times";
inline constexpr auto IDLE_FAST_ENERGY = "idle_fast_energy";
inline constexpr auto IDLE_FAST_ADVERTISEMENT_ID = "idle_fast_advertisement_id";
inline constexpr auto IDLE_FAST_ADVERTISEMENT_TIMES = "idle_fast_advertisement_times";
inline constexpr auto IDLE_FAST_IMMEDIATELY_TIME = "idle_fast_immediately_time";
inline constexpr auto IDLE_AWARD_UNIT_SECONDS = "idle_award_unit_seconds";
inline constexpr auto EQUIPMENT_EVOLVE_LINES_RATIO = "equipment_evolve_lines_ratio";
inline constexpr auto PERMIT_EXP_DAYS = "permit_exp_days";
inline constexpr auto INITIAL_STRENGTH = "initial_strength";
inline constexpr auto STRENGTH_JADE_PRICE = "strengh_jarde_price";
inline constexpr auto JADE_STRENGTH_AMOUNT = "jarde_strengh_amount";
inline constexpr auto MAX_JADE_STRENGTH = "max_jarde_strength";
inline constexpr auto ENERGY_PURCHASE_ADVERTISEMENT_ID = "energy_purchase_advertisement_id";
inline constexpr auto ENERGY_PURCHASE_ADVERTISEMENT_TIMES = "energy_purchase_advertisement_times";
inline constexpr auto ADVERTISEMENT_STRENGTH_AMOUNT = "advertisement_strengh_amount";
inline constexpr auto MAX_SAVED_JADE_STRENGTH = "max_saved_jarde_strength";
inline constexpr auto MEAL_UPDATE_TIME = "meal_update_time";
inline constexpr auto MEAL_MAX_AMOUNT = "meal_max_amount";
inline constexpr auto MEAL_EXPIRE_TIME = "meal_expire_time";
inline constexpr auto MEAL_ENERGY = "meal_energy";
inline constexpr auto WORSHIP_LIMIT = "worship_limit";

// Run set-up, merge bag and chat
inline constexpr auto INIT_WEAPON = "init_weapon";
inline constexpr auto BATTLE_STORE_MAX_ROWS = "battle_store_max_rows";
inline constexpr auto BATTLE_STORE_MAX_COLS = "battle_store_max_cols";
inline constexpr auto CHAT_MSG_MAX_LENGTH = "chat_msg_max_length";
inline constexpr auto CHAT_CD = "chat_cd";

inline std::string GetGuideEventSequence(int chapter) {
    return "battle_guide_event_sequence" + std::to_string(chapter);
}

inline std::string GetPermitJadeCost(int fundId) {
    return "permit_" + std::to_string(fundId) + "_100_exp_jade_cost";
}

} // namespace shell::BusinessConstants::BasicName
