// The attribute keys that the battle calculators and the table rows feeding them share, and the groups they fall into.
#pragma once

#include "shell/constants/ConstantTable.h"

namespace shell::BusinessConstants::AttrName {

// Each constant is a const char*, so == between two of them compares addresses. Compare through
// std::string_view or std::string to compare the text.
inline constexpr auto Target = "target";
inline constexpr auto BladeAttack = "blade_attack";
// A plain key and its "_percent" partner are two separate keys, so a row with
// "blade_colddown_percent" is not found under "blade_colddown".
inline constexpr auto BladeColdDown = "blade_colddown";
inline constexpr auto BladeColdDownPercent = "blade_colddown_percent";
inline constexpr auto BladeAttackPercent = "blade_attack_percent";
inline constexpr auto BladeBulletAmount = "blade_bullet_amount";
inline constexpr auto BladeCritPercent = "blade_crit_percent";
inline constexpr auto BladeCritDamagePercent = "blade_crit_damage_percent";
inline constexpr auto BladeComboTimes = "blade_combo_times";
inline constexpr auto BladeWaveBulletAmount = "blade_wave_bullet_amount";
inline constexpr auto BladeWavePenetrateAmount = "blade_wave_penetrate_amount";
inline constexpr auto BladeWaveAttackTimes = "blade_wave_attack_times";
inline constexpr auto BladeWaveReduceAttackTimes = "blade_wave_reduce_attack_times";
// Keys of the wave come under two prefixes, "blade_wave_" above and "wave_" from here.
// WaveNormalizeDict takes from both, so a test on one prefix misses some of them.
inline constexpr auto WaveAttack = "wave_attack";
// The strings here read "damge" where the constants say Damage. The string is what a table row has
// to match, so it cannot be respelled without the rows.
inline constexpr auto WaveDamageByBladeRatio = "wave_damge_by_blade_ratio";
inline constexpr auto WaveDamageCritPercent = "wave_damge_crit_percent";
inline constexpr auto WaveDamageCritDamagePercent = "wave_damge_crit_damage_percent";
inline constexpr auto WaveNorSplitFixedDir = "wave_nor_split_fixed_dir";
inline constexpr auto BulletAmount = "bullet_amount";
// Keys come in up to three scopes, told apart by prefix: "attack_percent", "all_attack_percent"
// and "all_weapon_attack_percent" are three different attributes.
inline constexpr auto AllWeaponBulletAmount = "all_weapon_bullet_amount";
inline constexpr auto ColdDown = "colddown";
inline constexpr auto ColdDownPercent = "colddown_percent";
inline constexpr auto AllColdDownPercent = "all_colddown_percent";
inline constexpr auto AllWeaponColdDownPercent = "all_weapon_colddown_percent";
inline constexpr auto Attack = "attack";
inline constexpr auto AttackPercent = "attack_percent";
inline constexpr auto AllAttackPercent = "all_attack_percent";
inline constexpr auto AllWeaponAttack = "all_weapon_attack";
inline constexpr auto AllWeaponAttackPercent = "all_weapon_attack_percent";
// The constant says attack, but the key says damage: rows carry "damage_stack".
inline constexpr auto AttackStack = "damage_stack";
inline constexpr auto CritPercent = "crit_percent";
inline constexpr auto AllCritPercent = "all_crit_percent";
inline constexpr auto AllWeaponCritPercent = "all_weapon_crit_percent";
inline constexpr auto CritDamagePercent = "crit_damage_percent";
inline constexpr auto AllWeaponCritDamagePercent = "all_weapon_crit_damage_percent";
inline constexpr auto CritPerRound = "crit_per_round";
// The three ExtraAttack keys end in "_attack_percent", which their constants' names do not show.
inline constexpr auto ExtraAttack70Health = "per70_attack_percent";
inline constexpr auto ExtraAttackBoss = "boss_attack_percent";
inline constexpr auto ExtraAttackWarden = "warden_attack_percent";
inline constexpr auto DamageReducePercent = "damage_reduce_percent";
inline constexpr auto DamageReduceFixed = "damage_reduce";
// The next two are prefixes: a damage type number follows.
inline constexpr auto DamageReducePercentOfSpecific = "damage_reduce_percent_type_";
// Append the number as text through a string: for type 3 the key is "damage_reduce_type_3". Adding
// the int 3 to the constant itself would only move the pointer, and give "age_reduce_type_".
inline constexpr auto DamageReduceFixedOfSpecific = "damage_reduce_type_";
// Near and far each have a chance key and a percent key, four separate entries in all.
inline constexpr auto DamageReduceNearChance = "near_damage_reduce_chance";
inline constexpr auto DamageReduceNearPercent = "near_damage_reduce_percent";
inline constexpr auto DamageReduceFarChance = "far_damage_reduce_chance";
inline constexpr auto DamageReduceFarPercent = "far_damage_reduce_percent";
inline constexpr auto CurePercent = "cure_percent";
inline constexpr auto Gold = "gold";
inline constexpr auto GoldPerRound = "gold_per_round";
inline constexpr auto Life = "life";
inline constexpr auto LifePercent = "life_percent";
// The place of "percent" is part of the key: "hot_percent_byround" and "hot_byround_percent" are
// different attributes, and a fourth key has it in both places. The shield keys below follow the
// same scheme.
inline constexpr auto HotByRound = "hot_byround";
inline constexpr auto HotPercentByRound = "hot_percent_byround";
inline constexpr auto HotByRoundPercent = "hot_byround_percent";
inline constexpr auto HotPercentByRoundPercent = "hot_percent_byround_percent";
inline constexpr auto FirstAid = "first_aid";
inline constexpr auto FirstAidPercent = "first_aid_percent";
inline constexpr auto ShieldByRound = "shield_byround";
inline constexpr auto ShieldPercentByRound = "shield_percent_byround";
inline constexpr auto ShieldByRoundPercent = "shield_byround_percent";
inline constexpr auto ShieldPercentByRoundPercent = "shield_percent_byround_percent";
inline constexpr auto TransformDamagePercent = "transform_damage_percent";
inline constexpr auto CollisionAttack = "collision_attack";
inline constexpr auto CollisionColdDown = "collision_colddown";
inline constexpr auto EquipmentDecomposeRatio = "equipment_decompose_ratio";
inline constexpr auto IdleAwardRaio = "idle_award_raio";
inline constexpr auto IdleExpand = "idle_expand";
inline constexpr auto EnergyExpand = "energy_expand";
inline constexpr auto IdleFastInfinity = "idle_fast_infinity";
inline constexpr auto AdvSkip = "adv_skip";
inline constexpr auto AllianceDonateExpand = "alliance_donate_expand";

namespace Weapon {
inline constexpr auto Range = "range";
// The common name that WaveNormalizeDict gives to "blade_wave_penetrate_amount".
inline constexpr auto Penetrate = "penetrate";
inline constexpr auto DamageIntervalOfSameUnit = "damage_interval_of_same_unit";
} // namespace Weapon

namespace WeaponPercent {
inline constexpr auto FlyRangePercent = "fly_range_percent";
} // namespace WeaponPercent

namespace WeaponSpecial {
inline constexpr auto Launch = "launch";
inline constexpr auto Drug = "drug";
inline constexpr auto DrugPercent = "drug_percent";
inline constexpr auto DrugAoe = "drug_aoe";
inline constexpr auto DrugDuration = "drug_duration";
inline constexpr auto MusketAoe = "musket_aoe";
inline constexpr auto CyvletPerRound = "cyvlet_per_round";
inline constexpr auto StormDamage = "storm_damage";
inline constexpr auto StormInjuryPercent = "storm_injury_percent";
inline constexpr auto AxeAoe = "axe_aoe";
inline constexpr auto Magma = "magma";
} // namespace WeaponSpecial

namespace DevWeaponAttr {
inline constexpr auto NorBezierSector = "nor_bezier_sector";
inline constexpr auto NorAoeDamage = "nor_aoe_damage";
inline constexpr auto NorAoeDamageRange = "nor_aoe_damage_range";
inline constexpr auto NorSplitRandomCount = "nor_split_random_count";
inline constexpr auto NorSplitDamagePercent = "nor_split_damage_percent";
inline constexpr auto NorInitScaleSize = "nor_init_scale_size";
inline constexpr auto NorEffectSize = "nor_effect_size";
// WaveNorSplitFixedDir becomes this key through WaveNormalizeDict, so this text and that entry
// belong together.
inline constexpr auto NorSplitFixedDir = "nor_split_fixed_dir";
// The string has a "font" that the constant's name lacks, so a search for "nor_split_random_dir"
// does not find it.
inline constexpr auto NorSplitRandomDir = "nor_split_font_random_dir";
inline constexpr auto LaserFixedDir = "laser_fixed_dir";
inline constexpr auto LaserReflect = "laser_reflect";
} // namespace DevWeaponAttr

// The size is written by hand and has to follow the list: twelve "blade_" keys and four "wave_"
// keys make 16. WaveAttack is not a member, although WaveNormalizeDict renames it.
inline constexpr ConstantSet<16> BladeAttrName{
    {BladeAttack, BladeColdDown, BladeColdDownPercent, BladeAttackPercent, BladeBulletAmount, BladeCritPercent,
     BladeCritDamagePercent, BladeComboTimes, BladeWaveBulletAmount, BladeWavePenetrateAmount, BladeWaveAttackTimes,
     BladeWaveReduceAttackTimes, WaveDamageByBladeRatio, WaveDamageCritPercent, WaveDamageCritDamagePercent,
     WaveNorSplitFixedDir}};

// Holds "gold" but not "gold_per_round", which has its own set, SpecialAttrName. No key is in two
// of the five sets, so the order in which they are tested does not change the group found.
inline constexpr ConstantSet<2> ImmediateEffectAttr{{CurePercent, Gold}};

// Of the damage reductions only the plain "damage_reduce" belongs here. A key with a type number,
// such as "damage_reduce_type_3", is a different string and is not matched.
inline constexpr ConstantSet<13> PlayerAttrName{{Life, LifePercent, HotByRound, HotPercentByRound, HotByRoundPercent,
                                                 HotPercentByRoundPercent, FirstAid, FirstAidPercent, ShieldByRound,
                                                 ShieldPercentByRound, ShieldByRoundPercent,
                                                 ShieldPercentByRoundPercent, DamageReduceFixed}};

// Eight keys with an "all_" prefix and the three ExtraAttack keys. AllWeaponBulletAmount is left
// out, so the prefix alone does not tell whether a key is a member.
inline constexpr ConstantSet<11> AllCommonAttrName{{AllAttackPercent, AllWeaponAttack, AllWeaponAttackPercent,
                                                    AllCritPercent, AllWeaponCritPercent, AllWeaponCritDamagePercent,
                                                    AllColdDownPercent, AllWeaponColdDownPercent, ExtraAttack70Health,
                                                    ExtraAttackBoss, ExtraAttackWarden}};

inline constexpr ConstantSet<1> SpecialAttrName{{GoldPerRound}};

// The blade and its wave are computed like any weapon once their keys are renamed to the common ones.
inline constexpr ConstantMap<std::string_view, const char*, 4> BladeNormalizeDict{{
    {BladeAttack, Attack},
    {BladeColdDown, ColdDown},
    {BladeCritPercent, CritPercent},
    {BladeCritDamagePercent, CritDamagePercent},
}};

// Kept apart from the blade's table because both lead to the same names: "blade_attack" and
// "wave_attack" each become "attack", so values renamed into one shared collection would collide.
// No result is itself a key in either table, so a renamed key is not renamed again. Keys such as
// "blade_wave_bullet_amount" have no entry, and a caller has to expect that.
inline constexpr ConstantMap<std::string_view, const char*, 5> WaveNormalizeDict{{
    {WaveAttack, Attack},
    {WaveDamageCritPercent, CritPercent},
    {WaveDamageCritDamagePercent, CritDamagePercent},
    {BladeWavePenetrateAmount, Weapon::Penetrate},
    {WaveNorSplitFixedDir, DevWeaponAttr::NorSplitFixedDir},
}};

} // namespace shell::BusinessConstants::AttrName
