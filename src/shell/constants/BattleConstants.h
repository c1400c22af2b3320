// The fixed numbers of a run: track geometry, drawing order and the rules that no table tunes.
#pragma once

namespace shell::BusinessConstants {

// A stage is cut into areas along the track; an area is a grid of meter rows and five lanes with offsets -2 to 2.
namespace SpawnGrid {
inline constexpr int AreaHeight = 8;
inline constexpr int AreaWidth = 5;
inline constexpr int AreaMaxAmount = AreaHeight * AreaWidth;
inline constexpr int EventPosition = 1;      // row of an event within its area
inline constexpr int GuideEventPosition = 6; // row of a tutorial event
inline constexpr int EventHeight = 3;
inline constexpr int AreaCenterCount = 35;      // cells open to random placement
inline constexpr int EventAreaCenterCount = 20; // the same in an area that holds an event
inline constexpr float EventDensityPercent = 0.625f;
inline constexpr int AreaOffset = 2;       // lane index minus this is the lane offset
inline constexpr float ScaleWidth = 0.82f; // world units per lane
inline constexpr float ScaleHeight = 0.9f; // world units per meter
inline constexpr float EnemyXMin = -1.64f;
inline constexpr float EnemyXMax = 1.64f;
inline constexpr float WorldWidth = 4.1f;
inline constexpr float SpawnAheadDistance = 20.0f;
inline constexpr float RecycleDistance = 10.0f;
inline constexpr float PlayerMinX = -2.05f;
inline constexpr float PlayerMaxX = 2.05f;
inline constexpr float PlayerRange = PlayerMaxX - PlayerMinX;
inline constexpr float NodeWidthHalf = 2.05f;
} // namespace SpawnGrid

// A higher order is drawn on top.
namespace RenderOrder {
inline constexpr int Terrain = 0;
inline constexpr int EnemyAttackWaring = 5;
inline constexpr int PlayerBottomBullet = 50;
inline constexpr int NodeChoice = 100;
inline constexpr int NodeWall = 102;
inline constexpr int NodeText = 103;
inline constexpr int EnemyShadow = 200;
inline constexpr int Enemy = 201;
inline constexpr int EnemyMax = 349;
inline constexpr int Player = 350;
inline constexpr int PlayerElf = 351;
inline constexpr int ItemMin = 400;
inline constexpr int ItemMax = 499;
inline constexpr int PlayerWeapon = 500;
inline constexpr int BulletEnemy = 600;
inline constexpr int BulletPlayer = 700;
inline constexpr int Effect = 800;
inline constexpr int BarBg = 900;
inline constexpr int BarContent = 901;
inline constexpr int BarText = 902;
inline constexpr int TerrainShadow = 1000;
inline constexpr int HurtText = 1100;
inline constexpr int EnemyOrderCount = 2; // orders one enemy takes: its shadow and its body
} // namespace RenderOrder

namespace AttributeBasicValue {
inline constexpr float CritDamageBasePercent = 0.5f;
} // namespace AttributeBasicValue

namespace Equipment::Weapon {
inline constexpr float SameUnitBonusDamage = 0.2f;
inline constexpr float BringVulnerable = 0.5f;
} // namespace Equipment::Weapon

namespace Equipment::Armor {
inline constexpr float PlayerReduceNear = 0.2f;
inline constexpr float PlayerReduceFar = 0.2f;
inline constexpr float FirstAidTriggerPercent = 0.3f;
inline constexpr float FirstAidBasePercent = 0.2f;
} // namespace Equipment::Armor

namespace Guide {
inline constexpr int WeaponMergeId1 = 80001;
inline constexpr int WeaponMergeId2 = 90001;
inline constexpr int WeaponMergeId3 = 110001;
inline constexpr int CardId1 = 80001;
inline constexpr int CardId2 = 90001;
} // namespace Guide

namespace Others {
inline constexpr int SkillCardAmount = 2;
inline constexpr int BladeWeaponType = -1;
} // namespace Others

namespace HeroType {
inline constexpr auto Cowboy = "cowboy";
inline constexpr auto Capybara = "capybara";
inline constexpr auto Chicken = "chicken";
inline constexpr auto Panda = "panda";
} // namespace HeroType

} // namespace shell::BusinessConstants
