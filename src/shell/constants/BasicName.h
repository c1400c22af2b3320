// The keys of the tunable constants in `TbBasic`. They match the rows of the table letter for letter; the pack
// tool refuses a table that lacks one.
#pragma once

#include <string>

namespace shell::BusinessConstants::BasicName {

// Keeps the keys as one macro list and expands it into a string constant per entry, so each
// identifier sits beside the exact text it stands for. Code that needs a setting passes the
// constant, or the string built by one of the two functions at the end, to whatever reads the
// table; nothing here reads a value or knows its type. The functions cover keys that contain a
// number chosen at run time, which a fixed list cannot hold. The list takes the macro to apply as
// its parameter X, so the same entries can be expanded again for another purpose.
#define VORLEK_BASIC_NAMES(X)                                                                                          \
    /* Battle */                                                                                                       \
    X(BATTLE_STORE_SALE_RATIO, "battle_store_sale_ratio")                                                              \
    X(BATTLE_SILVER_COIN_INITIAL_VALUE, "battle_silver_coin_initial_value")                                            \
    X(BATTLE_SILVER_COIN_SPAWN_CHANCE, "battle_silver_coin_spawn_chance")                                              \
    X(BATTLE_EVENT_SEQUENCE, "battle_event_sequence")                                                                  \
    X(ALLIANCE_BOSS_INIT_SILVER, "alliance_boss_init_silver")                                                          \
    X(BATTLE_ALLIANCE_BOSS_EVENT_SEQUENCE, "battle_alliance_boss_event_sequence")                                      \
    X(ALLIANCE_SECONDS_LIMIT, "alliance_seconds_limit")                                                                \
    X(BATTLE_STORE_REFRESH_SILVER_COST_BY_TIMES, "battle_store_refresh_silver_cost_by_times")                          \
    X(BATTLE_STORE_REFRESH_ADVERTISEMENT_ID, "battle_store_refresh_advertisement_id")                                  \
    X(BATTLE_STORE_REFRESH_ADVERTISEMENT_TIMES, "battle_store_refresh_advertisement_times")                            \
    X(BATTLE_STORE_REFRESH_GRID_ADVERTISEMENT_TIMES, "battle_store_refresh_grid_advertisement_times")                  \
    X(BATTLE_INIT_PACKAGE_AMOUNT, "battle_init_package_amount")                                                        \
    X(BATTLE_STORE_REFRESH_WEIGHT, "battle_store_refresh_weight")                                                      \
    X(BATTLE_GUIDE_WAVE_CARD_ID, "battle_guide_wave_card_id")                                                          \
    X(BATTLE_GUIDE_COMBO_CARD_ID, "battle_guide_combo_card_id")                                                        \
    X(BATTLE_GUIDE_NEGATIVE_CARD_ID, "battle_guide_negative_card_id")                                                  \
    X(BLADE_WAVE_SPEED, "blade_wave_speed")                                                                            \
    X(BATTLE_LOTTERY_CARD_AMOUNT_WEIGHT, "battle_lottery_card_amount_weight")                                          \
    X(BATTLE_INIT_PACKAGE_ROWS, "battle_init_package_rows")                                                            \
    X(BATTLE_INIT_PACKAGE_COLS, "battle_init_package_cols")                                                            \
    X(BATTLE_TD_BLADE_RANGE, "battle_td_blade_range")                                                                  \
    X(BATTLE_LASER_DAMAGE_INTERVAL, "battle_laser_damage_interval")                                                    \
    X(BATTLE_LASER_LIFETIME, "battle_laser_lifetime")                                                                  \
    X(BATTLE_LASER_SPLIT_DAMAGE_RATIO, "battle_laser_split_damage_ratio")                                              \
    /* Club */                                                                                                         \
    X(CREATE_ALLIANCE_JADE, "create_alliance_jade")                                                                    \
    X(ALLIANCE_NAME_MIN_LEN, "alliance_name_min_len")                                                                  \
    X(ALLIANCE_NAME_MAX_LEN, "alliance_name_max_len")                                                                  \
    X(MIN_UPGRADE_ALLIANCE_POSITION, "min_upgrade_alliance_position")                                                  \
    X(MIN_SETJOIN_THRESHOLD_POSITION, "min_set_join_threshold_position")                                               \
    X(JOIN_AFTER_EXIT_LIMIT, "join_after_exit_limit")                                                                  \
    X(DONATE_ACTIVATE_AFTER_JOIN, "donate_activate_after_join")                                                        \
    X(ALLIANCE_DAILY_DONATE_TIMES, "alliance_daily_donate_times")                                                      \
    X(MIN_FIRE_MEMBER_POSITION, "min_fire_member_position")                                                            \
    X(MIN_APPLY_FOR_CAPTAIN_POSITION, "min_apply_for_captain_position")                                                \
    X(CAPTAIN_DISAPPEAR_THRESHOLD, "captain_disappear_threshold")                                                      \
    X(MIN_UPGRADE_POSITION_POSITION, "min_upgrade_position_position")                                                  \
    X(ALLIANCE_BOSS_TIMES, "alliance_boss_times")                                                                      \
    X(ALLIANCE_BOSS_ENEMY_ID, "alliance_boss_enemy_id")                                                                \
    X(ALLIANCE_BOSS_BASE_AWARD, "alliance_boss_base_award")                                                            \
    X(MIN_SETNOTICE_POSITION, "min_set_notice_position")                                                               \
    X(MAX_NOTICE_LENGTH, "max_notice_length")                                                                          \
    X(ALLIANCE_INFO_TITLE, "alliance_info_title")                                                                      \
    X(ALLIANCE_FIRE_CONTENT, "alliance_fire_content")                                                                  \
    X(ALLIANCE_UP_POSITION_CONTENT, "alliance_up_position_content")                                                    \
    X(ALLIANCE_CAPTAIN_POSITION_CONTENT, "alliance_captain_position_content")                                          \
    X(ALLIANCE_DOWN_POSITION_CONTENT, "alliance_down_position_content")                                                \
    X(ALLIANCE_NAME_CHANGE_COST, "alliance_name_change_cost")                                                          \
    X(ALLIANCE_NAME_CHANGE_MIN_POSITION, "alliance_name_change_min_position")                                          \
    X(BUSINESS_TIMES, "business_times")                                                                                \
    X(MIN_BUSINESS_TOP_POSITION, "min_business_top_position")                                                          \
    X(ALLIANCE_BUSINESS_AWARD_CONTENT, "alliance_business_award_content")                                              \
    X(ALLIANCE_BUSINESS_AWARD, "alliance_business_award")                                                              \
    X(ALLIANCE_BUSINESS_AWARD_TITLE, "alliance_business_award_title")                                                  \
    /* Mail, offers and items */                                                                                       \
    X(MESSAGE_AGING, "message_aging")                                                                                  \
    X(MONTHLY_GIFT_MAX_TIMES, "monthly_gift_max_times")                                                                \
    X(MIN_EQUIMENT_ID, "min_equipment_id")                                                                             \
    X(CHANGE_NAME_JADE_COST, "change_name_jade_cost")                                                                  \
    X(GEM_COMPOSE_REQUIREMENT, "gem_compose_requirement")                                                              \
    X(GEM_COMPOSE_MAX_QUALITY, "gem_compose_max_quality")                                                              \
    X(MIN_GEM_REBUILD_QUALITY, "min_gem_rebuild_quality")                                                              \
    X(GEM_REBUILD_ITEM, "gem_rebuild_item")                                                                            \
    X(GEM_REBUILD_AMOUNT_QUALITY5, "gem_rebuild_amount_quality5")                                                      \
    X(GEM_REBUILD_AMOUNT_QUALITY6, "gem_rebuild_amount_quality6")                                                      \
    X(GEM_REBUILD_AMOUNT_QUALITY7, "gem_rebuild_amount_quality7")                                                      \
    /* Stamina, idle rewards, permit and canteen */                                                                    \
    X(MAX_STRENGTH, "max_strength")                                                                                    \
    X(UNIT_STRENGTH_CD, "unit_strength_cd")                                                                            \
    X(MAX_IDLE_REWARDS_TIME, "max_idle_rewards_time")                                                                  \
    X(IDLE_FAST_FREE_TIMES, "idle_fast_free_times")                                                                    \
    X(IDLE_FAST_ENERGY, "idle_fast_energy")                                                                            \
    X(IDLE_FAST_ADVERTISEMENT_ID, "idle_fast_advertisement_id")                                                        \
    X(IDLE_FAST_ADVERTISEMENT_TIMES, "idle_fast_advertisement_times")                                                  \
    X(IDLE_FAST_IMMEDIATELY_TIME, "idle_fast_immediately_time")                                                        \
    X(IDLE_AWARD_UNIT_SECONDS, "idle_award_unit_seconds")                                                              \
    X(EQUIPMENT_EVOLVE_LINES_RATIO, "equipment_evolve_lines_ratio")                                                    \
    X(PERMIT_EXP_DAYS, "permit_exp_days")                                                                              \
    X(INITIAL_STRENGTH, "initial_strength")                                                                            \
    X(STRENGTH_JADE_PRICE, "strengh_jarde_price")                                                                      \
    X(JADE_STRENGTH_AMOUNT, "jarde_strengh_amount")                                                                    \
    X(MAX_JADE_STRENGTH, "max_jarde_strength")                                                                         \
    X(ENERGY_PURCHASE_ADVERTISEMENT_ID, "energy_purchase_advertisement_id")                                            \
    X(ENERGY_PURCHASE_ADVERTISEMENT_TIMES, "energy_purchase_advertisement_times")                                      \
    X(ADVERTISEMENT_STRENGTH_AMOUNT, "advertisement_strengh_amount")                                                   \
    X(MAX_SAVED_JADE_STRENGTH, "max_saved_jarde_strength")                                                             \
    X(MEAL_UPDATE_TIME, "meal_update_time")                                                                            \
    X(MEAL_MAX_AMOUNT, "meal_max_amount")                                                                              \
    X(MEAL_EXPIRE_TIME, "meal_expire_time")                                                                            \
    X(MEAL_ENERGY, "meal_energy")                                                                                      \
    X(WORSHIP_LIMIT, "worship_limit")                                                                                  \
    /* Run set-up, merge bag and chat */                                                                               \
    X(INIT_WEAPON, "init_weapon")                                                                                      \
    X(BATTLE_STORE_MAX_ROWS, "battle_store_max_rows")                                                                  \
    X(BATTLE_STORE_MAX_COLS, "battle_store_max_cols")                                                                  \
    X(CHAT_MSG_MAX_LENGTH, "chat_msg_max_length")                                                                      \
    X(CHAT_CD, "chat_cd")

// Turns one entry into one constant: X(CHAT_CD, "chat_cd") becomes `inline constexpr auto CHAT_CD
// = "chat_cd";`. The identifier and the text are independent, so STRENGTH_JADE_PRICE stands for
// "strengh_jarde_price", and only the text has to agree with the table row. Renaming an identifier
// affects C++ callers alone, while editing the text must go together with the row. `auto` deduces
// `const char*`, not an array or a std::string, so `==` between two of these compares addresses;
// wrap one side in a std::string_view to compare letters. `inline` lets many source files include
// the header and share one definition.
#define VORLEK_BASIC_NAME(Name, key) inline constexpr auto Name = key;
VORLEK_BASIC_NAMES(VORLEK_BASIC_NAME)
#undef VORLEK_BASIC_NAME

inline std::string GetGuideEventSequence(int chapter) {
    // The chapter number follows the prefix directly, with no underscore between them: chapter 3
    // gives "battle_guide_event_sequence3" and chapter 12 gives "battle_guide_event_sequence12".
    // std::to_string writes plain decimal without padding, so the row for chapter 3 must not be
    // spelled with "03". No range is checked here; 0 or a negative chapter still yields a string,
    // such as "battle_guide_event_sequence-1", and whether a row exists under it is for the caller
    // to find out. The prefix on its own is not an entry of the list above, and
    // BATTLE_EVENT_SEQUENCE is a different key without the "guide" part.
    return "battle_guide_event_sequence" + std::to_string(chapter);
}

// Returns the key of a cost, not the cost itself, despite the name; the caller still has to look
// the number up. Only the fund id varies, while the "_100_exp_jade_cost" part is the same for each
// fund, so changing it here means renaming the rows of all funds together. The result is a
// std::string owned by the caller, unlike the constants above, which point at literals that live
// as long as the program. Do not keep a std::string_view or a c_str() pointer taken from the
// temporary: it dangles once the full expression ends. Store the string first if the key is needed
// later.
inline std::string GetPermitJadeCost(int fundId) {
    // Fund 2 gives "permit_2_100_exp_jade_cost": "permit_", then "2", then the fixed tail that
    // starts with its own underscore. The id sits between two underscores, so fund 1 and fund 10
    // give clearly different keys, "permit_1_100_..." and "permit_10_100_...". The conversion with
    // std::to_string is required, because adding an int straight to a literal would move the
    // pointer along the text instead of appending digits. Once the first addition has made a
    // std::string, the closing literal can be appended as it is. As with the chapter key, the id
    // is not checked, so an unknown fund yields a well-formed key without complaint.
    return "permit_" + std::to_string(fundId) + "_100_exp_jade_cost";
}

} // namespace shell::BusinessConstants::BasicName
