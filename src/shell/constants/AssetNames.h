// The names under which the game finds its assets, entity groups and animations.
#pragma once

namespace shell::BusinessConstants {

namespace AssetGroup {
inline constexpr auto BusinessAssets = "BusinessAssets";
inline constexpr auto BaseAssets = "BaseAssets";
// The paths end in a slash, so that a file name can be appended directly. The two below repeat
// this root in full, as do the prefab paths further down, so moving the folder means changing each
// of them.
inline constexpr auto BusinessAssetsPath = "Assets/Tolv/AssetsHotfix/BusinessAssets/";
inline constexpr auto BusinessEffectPath = "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/Effect/";
inline constexpr auto BusinessUIEffectPath = "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/UIEffect/";
} // namespace AssetGroup

namespace EntityAsset {
// These are short names, with neither the Assets root nor an extension. UIEffect and Resource
// below hold complete paths ending in .prefab, so the two forms cannot stand in for each other.
inline constexpr auto Empty = "Empty/empty";
inline constexpr auto Player = "Character/player";
inline constexpr auto Terrain = "Terrain/terrain";
inline constexpr auto Block = "Terrain/block";
// A number among the paths: this entity is named by id, not by an asset string.
inline constexpr int DefaultPlayerElf = 12001;
inline constexpr auto FinishLine = "SceneItem/finishline";
inline constexpr auto Fence = "SceneItem/fence";
} // namespace EntityAsset

namespace EntityAsset::Bar {
inline constexpr auto PlayerHealth = "Bar/PlayerHealthBar";
inline constexpr auto EnemyHealth = "Bar/EnemyHealthBar";
inline constexpr auto BossHealth = "Bar/BossHealthBar";
} // namespace EntityAsset::Bar

namespace EntityAsset::Effect {
// The folder is already part of the name. Appending DeadDust to BusinessEffectPath would double it
// and end in "Effect/Effect/dead_dust".
inline constexpr auto DeadDust = "Effect/dead_dust";
inline constexpr auto PickUp = "Effect/eff_pickup";
inline constexpr auto MonsterHpUp = "Effect/mon_hpup";
} // namespace EntityAsset::Effect

namespace EntityAsset::UIEffect {
// A complete path, which must not be joined to BusinessUIEffectPath, although it lies in that
// folder.
inline constexpr auto ShopMerge =
    "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/UIEffect/eff_merge_SkeletonData.prefab";
// Tied to ShopMerge by name alone: a different prefab there leaves this value as it is.
inline constexpr float ShopMergeTime = 0.86f;
inline constexpr auto FlyAwardEffect =
    "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/UIEffect/flyAwardEffect.prefab";
inline constexpr auto VictoryFireworks =
    "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/UIEffect/victory_fireworks.prefab";
inline constexpr auto WeaponUpgrade =
    "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/UIEffect/uieffect_weaponupgrade.prefab";
} // namespace EntityAsset::UIEffect

namespace EntityAsset::Node {
inline constexpr auto Wall = "SceneItem/wall";
inline constexpr auto WallEvil = "SceneItem/wall_evil";
// From here on the constants and the assets are named differently, as Store for "shop_event" and
// CardNegative for "evil_event". Search by the string when looking for uses of an asset.
inline constexpr auto Store = "SceneItem/shop_event";
inline constexpr auto Card = "SceneItem/card_event";
inline constexpr auto CardNegative = "SceneItem/evil_event";
inline constexpr auto TransDoor = "SceneItem/event_bianshen";
} // namespace EntityAsset::Node

namespace EntityAsset::Resource {
// Lies in the Effect folder but is given as a complete path, unlike the names in
// EntityAsset::Effect.
inline constexpr auto BossWarning = "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/Effect/boss_warnning.prefab";
} // namespace EntityAsset::Resource

namespace EntityAsset::GuideAsset {
inline constexpr auto SlideMove = "Guide/guide_slide_move";
inline constexpr auto AvoidSlime = "Guide/guide_avoid_slime";
inline constexpr auto AttackWeak = "Guide/guide_attack_weak";
inline constexpr auto CrossDoor = "Guide/guide_cross_door";
// This name and the next lack the "guide_" prefix of the four above, so the names cannot be built
// from a pattern.
inline constexpr auto ChooseRightDoor = "Guide/choose_right_door";
inline constexpr auto KillEnemyDropReward = "Guide/kill_enemy_drop_reward";
} // namespace EntityAsset::GuideAsset

namespace EntityAssetId {
// Plain ints, as is EntityId below, so the compiler does not notice when an id of one kind is
// passed for the other.
inline constexpr int PlayerHpUp = 82001;
} // namespace EntityAssetId

namespace EntityId {
inline constexpr int BladeHitEffect = 80003;
} // namespace EntityId

namespace EntityGroup {
// Group names start with a capital, while EntityName below is in lower case: "Enemy" the group and
// "enemy" the name differ in an exact comparison.
inline constexpr auto Player = "Player";
inline constexpr auto Enemy = "Enemy";
inline constexpr auto SceneItem = "SceneItem";
inline constexpr auto Terrain = "Terrain";
inline constexpr auto PlayerBullet = "PlayerBullet";
inline constexpr auto EnemyBullet = "EnemyBullet";
inline constexpr auto Effect = "Effect";
} // namespace EntityGroup

namespace EntityName {
inline constexpr auto Enemy = "enemy";
inline constexpr auto Shadow = "shadow";
} // namespace EntityName

namespace EntityType {
// Ints and not an enum, so any int is accepted where a type is expected. A value-initialised int
// reads as Default.
inline constexpr int Default = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
} // namespace EntityType

namespace AnimationName {
inline constexpr auto Attack = "attack";
inline constexpr auto WarnningSquareX3 = "warnning_square_x3";
} // namespace AnimationName

namespace AnimatorParameter::Trigger {
// Trigger::Attack and Bool::Attack hold the same text, "attack". Only the namespace tells which
// kind of parameter is meant, so keep the qualifier at the call.
inline constexpr auto Hit = "hit";
inline constexpr auto Dead = "dead";
inline constexpr auto Attack = "attack";
} // namespace AnimatorParameter::Trigger

namespace AnimatorParameter::Bool {
inline constexpr auto Attack = "attack";
} // namespace AnimatorParameter::Bool

namespace AnimatorStateName {
inline constexpr auto AttackStart = "attack_start";
inline constexpr auto AttackEnd = "attack_end";
// The same text as the attack parameters and the animation name, but here it names a state. The
// numbered attacks are separate states beside it.
inline constexpr auto Attack = "attack";
inline constexpr auto Attack1 = "attack1";
inline constexpr auto Attack2 = "attack2";
inline constexpr auto Attack3 = "attack3";
inline constexpr auto Idle = "idle";
inline constexpr auto Dead = "dead";
inline constexpr auto Open = "open";
inline constexpr auto OpenIdle = "open_idle";
inline constexpr auto End = "end";
inline constexpr auto Loop = "loop";
inline constexpr auto Move = "move";
} // namespace AnimatorStateName

namespace TabPrefabName {
inline constexpr auto FundContainer = "FundContainer";
inline constexpr auto EquipmentStrengthContainer = "EquipmentStrengthContainer";
inline constexpr auto EquipmentLevelupContainer = "EquipmentLevelupContainer";
inline constexpr auto EquipmentRebuildContainer = "EquipmentRebuildContainer";
inline constexpr auto UITypeRankForm = "UITypeRankForm";
// The alliance constants leave out the "UI" and "Form" of their strings, whereas UITypeRankForm
// and UIBladeSkinForm keep them.
inline constexpr auto AllianceBase = "UIAllianceBaseForm";
inline constexpr auto AllianceBoss = "UIAllianceBossForm";
inline constexpr auto AllianceDonate = "UIAllianceDonateForm";
inline constexpr auto AllianceStore = "UIAllianceStoreForm";
inline constexpr auto AllianceTechnology = "UIAllianceTechnologyForm";
inline constexpr auto AllianceSearch = "UIAllianceSearchForm";
inline constexpr auto TalentContainer = "TalentContainer";
inline constexpr auto UIBladeSkinForm = "UIBladeSkinForm";
} // namespace TabPrefabName

} // namespace shell::BusinessConstants
