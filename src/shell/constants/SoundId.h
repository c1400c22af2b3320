// Rows of the sound table, and the names of the interface sounds.
#pragma once

#include <array>

namespace shell::BusinessConstants {

namespace SoundId::BGM {
// Names sounds in two separate ways: numeric row ids, grouped into music and effects, and text
// names for the interface sounds. The two kinds are not interchangeable, as one is an int and the
// other a `const char*`.
inline constexpr int MainMenu = 10001;
inline constexpr int Battle = 10101;
} // namespace SoundId::BGM

namespace SoundId::Effect {
// The number does not tell music from effects: Battle is 10101 in the music group, while the win
// and lose sounds next to it are 10102 and 10103 here.
inline constexpr int BattleWin = 10102;
inline constexpr int BattleLose = 10103;
inline constexpr int BossAlarm = 20025;
inline constexpr int BossClear = 20026;
inline constexpr int BladeAttack1 = 20011;
inline constexpr int BladeAttack2 = 20012;
inline constexpr int BladeAttackWindmill = 20013;
inline constexpr int BladeAttackWave = 20024;
inline constexpr int PlayerCrossCardDoor = 20028;
inline constexpr int PlayerTransform = 20031;
inline constexpr int ItemGetSilverCoin = 10104;
inline constexpr int ItemGetPotion = 10105;
inline constexpr int WeaponMerge = 20027;
inline constexpr int WeaponReplace = 20029;
inline constexpr int WeaponSell = 20030;
inline constexpr int ButtonIn = 20033;
inline constexpr int GetReward = 20032;
inline constexpr int EquipmentUpgrade = 20035;
// The variants of one sound form an array whose length is deduced, four here but two for BossHit,
// so take an index from size() rather than a fixed count.
inline constexpr std::array PlayerFootstep{20001, 20002, 20003, 20004};
inline constexpr std::array EnemyHit{20005, 20006, 20007, 20008};
inline constexpr std::array BossHit{20009, 20010};
} // namespace SoundId::Effect

namespace UiSoundId {
inline constexpr auto Select = "select";
inline constexpr auto Click = "click";
inline constexpr auto wear = "wear";
inline constexpr auto TakeOff = "takeoff";
inline constexpr auto getaward = "getaward";
inline constexpr auto GetDiamond = "getdiamond";
inline constexpr auto GetCopper = "getcopper";
inline constexpr auto GetPower = "getpower";
inline constexpr auto upgradetalent = "upgradetalent";
inline constexpr auto set = "set";
inline constexpr auto newfunction = "newfunction";
inline constexpr auto pick = "pick";
inline constexpr auto win = "win";
inline constexpr auto lose = "lose";
inline constexpr auto zhuanpan = "zhuanpan";
inline constexpr auto jiang3 = "jiang3";
inline constexpr auto jiang5 = "jiang5";
inline constexpr auto upgrade = "upgrade";
// Differs from `Select` only in case, and both hold the same text.
inline constexpr auto select = "select";
inline constexpr auto laohuji = "laohuji";
inline constexpr auto gold = "gold";
} // namespace UiSoundId

} // namespace shell::BusinessConstants
