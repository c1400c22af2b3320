// A full set of computed attributes, as the server sends it for the player, a hero or a weapon. Most code reads it by
// attribute name. The list below is the one place that names the fields.
#pragma once

#include "base/Json.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// clang-format off
// One attribute for every weapon label, the blade and every weapon.
#define VORLEK_ATTRIBUTE_GRID(X, Type, suffix)                                                                         \
    X(Type, label_1_##suffix) X(Type, label_2_##suffix) X(Type, label_11_##suffix) X(Type, label_12_##suffix)          \
    X(Type, label_13_##suffix) X(Type, label_14_##suffix) X(float, blade_##suffix) X(Type, weapon_1_##suffix)          \
    X(Type, weapon_2_##suffix) X(Type, weapon_3_##suffix) X(Type, weapon_4_##suffix) X(Type, weapon_5_##suffix)        \
    X(Type, weapon_6_##suffix) X(Type, weapon_7_##suffix) X(Type, weapon_8_##suffix) X(Type, weapon_9_##suffix)        \
    X(Type, weapon_10_##suffix) X(Type, weapon_11_##suffix) X(Type, weapon_12_##suffix) X(Type, weapon_13_##suffix)    \
    X(Type, weapon_14_##suffix) X(Type, weapon_15_##suffix) X(Type, weapon_16_##suffix)

// An entry gives a member's type and name, and the code that uses the list supplies X to decide
// what an entry turns into. Position counts too, since members are declared in this order and
// Values follows it. A grid line expands to 23 entries, and whatever Type it passes, the blade
// entry is float: the attack grid gives int label_1_attack and int weapon_16_attack but float
// blade_attack. Every line except the last must end in a backslash, and a // comment placed on one
// would swallow the lines after it.
#define VORLEK_ATTRIBUTES(X)                                                                                           \
    X(int, target) X(float, colddown) X(float, attack) X(int, range) X(float, life) X(int, shield_byround)             \
    X(int, hot_byround) X(int, hot_percent_byround) X(int, shield_percent_byround) X(float, launch)                    \
    X(float, attack_percent) X(float, crit_percent) X(int, bullet_amount) X(float, colddown_percent)                   \
    X(float, shield_byround_percent) X(int, drug) X(int, drug_percent) X(int, drug_aoe) X(int, drug_duration)          \
    X(float, hot_byround_percent) X(int, musket_aoe) X(float, life_percent) X(float, hot_percent_byround_percent)      \
    X(int, first_aid) X(int, first_aid_percent) X(int, damage_stack) X(float, crit_damage_percent)                     \
    X(int, crit_per_round) X(int, penetrate) X(int, cyvlet_per_round) X(float, fly_range_percent)                      \
    X(int, storm_damage) X(float, storm_injury_percent) X(float, shield_percent_byround_percent)                       \
    X(float, near_damage_reduce_percent) X(float, far_damage_reduce_percent) X(int, axe_aoe) X(int, magma)             \
    X(int, gold) X(int, gold_per_round) X(float, all_attack_percent) X(float, all_life_percent)                        \
    X(float, all_crit_percent) X(float, all_colddown_percent) X(float, firehalo_aoe) X(float, damage_reduce_percent)   \
    X(float, damage_reduce) X(float, per70_attack_percent) X(float, boss_attack_percent)                               \
    X(float, warden_attack_percent) X(float, bullet_speed_percent) VORLEK_ATTRIBUTE_GRID(X, int, attack)               \
    VORLEK_ATTRIBUTE_GRID(X, float, attack_percent) VORLEK_ATTRIBUTE_GRID(X, float, bullet_amount)                     \
    VORLEK_ATTRIBUTE_GRID(X, float, crit_percent) VORLEK_ATTRIBUTE_GRID(X, float, crit_damage_percent)                 \
    X(float, blade_colddown) X(int, blade_combo_times) X(float, wave_damge_by_blade_ratio)                             \
    X(float, blade_wave_penetrate_amount) X(float, blade_wave_bullet_amount) X(float, blade_wave_attack_times)         \
    X(float, blade_wave_reduce_attack_times) X(float, wave_damge_crit_percent)                                         \
    X(float, wave_damge_crit_damage_percent) X(float, forward_speed) X(float, movement_speed)                          \
    VORLEK_ATTRIBUTE_GRID(X, float, colddown_percent) VORLEK_ATTRIBUTE_GRID(X, float, launch)                          \
    VORLEK_ATTRIBUTE_GRID(X, float, penetrate) X(float, all_weapon_attack) X(float, all_weapon_attack_percent)         \
    X(float, all_weapon_bullet_amount) X(float, all_weapon_crit_percent) X(float, all_weapon_colddown_percent)         \
    X(float, all_weapon_crit_damage_percent) X(float, collision_attack) X(float, collision_colddown)                   \
    X(float, cure_percent) X(float, hero_1_transform_damage_percent) X(float, hero_2_transform_damage_percent)         \
    X(float, hero_3_transform_damage_percent) X(float, hero_4_transform_damage_percent) X(float, idle_award_raio)      \
    X(float, equipment_decompose_ratio) X(int, idle_expand) X(int, energy_expand) X(int, idle_fast_infinity)           \
    X(int, adv_skip) X(int, alliance_donate_expand)
// clang-format on

namespace server {

// Find and Values hand out floats although some members are int. A float holds consecutive whole
// numbers exactly only up to 16777216, so an int member of 16777217 comes back as 16777216; read
// the member itself where the exact number matters. An attribute that exists but is 0 still gives
// a filled optional from Find, so test has_value rather than the number to tell an unknown name
// from a zero.
struct Attribute1 {
// X(int, target) becomes int target = 0; so a new object starts with all attributes at 0. The
// literal 0 suits both int and float.
#define VORLEK_DECLARE_ATTRIBUTE(Type, name) Type name = 0;
    // The list gets the macro's name and passes it on to the grids, which is how their pasted
    // names become members too. The macro is undefined right after, so that it does not leak into
    // files that include this header.
    VORLEK_ATTRIBUTES(VORLEK_DECLARE_ATTRIBUTE)
#undef VORLEK_DECLARE_ATTRIBUTE

    // Nothing when no attribute has that name.
    std::optional<float> Find(std::string_view name) const;
    // Every attribute, in declaration order.
    std::vector<std::pair<std::string_view, float>> Values() const;
};

} // namespace server

// Attribute1 carries no VORLEK_FIELDS list, so its conversion is declared by hand. This
// specialization must be visible before code converts a record that holds an Attribute1, such as
// Weapon or Hero.
template <>
struct base::JsonConverter<server::Attribute1> {
    static void Read(const Json& json, server::Attribute1& attributes);
    static Json Write(const server::Attribute1& attributes);
};
