/*
 * Creates the data for the hero's bullets, fills it in and shows it, mostly under a logic class
 * that the caller chooses. The spawns driven by a weapon begin with CreateBullet, which finds the
 * template and arms the data; they then add direction, position, parent or laser as the pattern
 * needs. Each path ends in the SpawnSimpleBullet overload that takes data, so the entity group and
 * the handling of an empty name are settled in one place. Nothing is remembered between calls.
 */
#include "battle/entities/managers/PlayerBulletManager.h"

#include "battle/entities/bullets/BulletKinds.h"
#include "battle/entities/bullets/ZeusStaffBullets.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/weapons/WeaponEntityLogicBase.h"
#include "config/content/WeaponTables.h"
#include "shell/constants/AssetNames.h"

namespace battle {
namespace {

// The weapon's own bullet, armed; null if there is no weapon or its merge row names no template.
std::shared_ptr<PlayerBulletEntityData> CreateBullet(const WeaponPtr& weapon, const AttackInfo& attackInfo) {
    const std::string* asset = weapon ? EntityManagerUtil::AssetNameOf(weapon->MergeConfig->BulletEntityId) : nullptr;
    if (!asset) return nullptr;
    auto data = PlayerBulletEntityData::Create(*asset);
    data->Arm(weapon, attackInfo);
    return data;
}

// Makes the bullet a child of the weapon entity and also hands it the weapon's logic. The id is
// read at once, so weaponEntity must not be null.
void Mount(PlayerBulletEntityData& data, WeaponEntityLogicBase* weaponEntity) {
    data.WeaponEntityLogic = weaponEntity;
    data.SetParentEntityId(weaponEntity->Id());
}

} // namespace

PlayerBulletManager::Logic PlayerBulletManager::GetPlayerBulletLogicType(EquipmentIdType idType) {
    // Ids without a case of their own get the Bezier bullet, so a new weapon falls back to it
    // without any message.
    switch (idType) {
    case EquipmentIdType::Durian: return Logic::Of<BulletDurianEntityLogic>();
    case EquipmentIdType::Grenade: return Logic::Of<BulletGrenadeEntityLogic>();
    case EquipmentIdType::Musket: return Logic::Of<BulletMusketEntityLogic>();
    case EquipmentIdType::Boomerang: return Logic::Of<BulletBoomerangEntityLogic>();
    case EquipmentIdType::Conductor: return Logic::Of<BulletConductorEntityLogic>();
    case EquipmentIdType::ZeusStaff: return Logic::Of<BulletZeusStaffEntityLogic>();
    case EquipmentIdType::Axe: return Logic::Of<BulletAxeEntityLogic>();
    case EquipmentIdType::FireAxe: return Logic::Of<BulletFireAxeEntityLogic>();
    default: return Logic::Of<BulletBezierEntityLogic>();
    }
}

void PlayerBulletManager::SpawnSimpleBullet(const std::string& assetPath, base::Vec3 position, Logic logic) {
    const auto data = CustomEntityDataBase::Create(assetPath);
    data->Position = position;
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnSimpleBullet(const std::string& assetPath, base::Vec3 position, base::Vec3 direction,
                                            Logic logic) {
    // A plain directed bullet is a split bullet without split data, so the fields are filled in
    // one place only.
    SpawnSplitSimpleBullet(assetPath, std::nullopt, position, direction, logic);
}

void PlayerBulletManager::SpawnSimpleBullet(const std::shared_ptr<CustomEntityDataBase>& data, Logic logic) {
    EntityManagerUtil::ShowIfNamed(logic, shell::BusinessConstants::EntityGroup::PlayerBullet, data);
}

void PlayerBulletManager::SpawnSplitSimpleBullet(const std::string& assetPath,
                                                 const std::optional<SplitBulletData>& split, base::Vec3 position,
                                                 base::Vec3 direction, Logic logic) {
    const auto data = BulletEntityData::Create(assetPath);
    data->Position = position;
    data->Direction = direction;
    data->SplitBulletData = split;
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnBullet(const std::string& assetName, Logic logic,
                                      const base::Action<PlayerBulletEntityData&>& setter) {
    const auto data = PlayerBulletEntityData::Create(assetName);
    // Called before the show and before this method returns, so the setter may refer to the
    // caller's locals.
    setter(*data);
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnSectorBullet(const WeaponPtr& weapon, const AttackInfo& attackInfo, base::Vec2 direction,
                                            Logic logic) {
    constexpr float kStep = 5;
    // At least one bullet leaves, even when the weapon's count is zero or less.
    const int count = std::max(base::Deref(weapon).BulletCount.Value(), 1);
    for (int i = 0; i < count; ++i) {
        const auto data = CreateBullet(weapon, attackInfo);
        if (!data) return;
        // Centred on the aim: three bullets are turned by -5, 0 and 5 degrees, two by -2.5 and
        // 2.5, and a single one flies straight.
        data->Direction = base::Rotated(direction, kStep * (float(i) - float(count - 1) / 2));
        data->Position = Entities().Player->PlayerPos();
        SpawnSimpleBullet(data, logic);
    }
}

void PlayerBulletManager::SpawnLineBullet(const PlayerBulletEntityData& previous, base::Vec2 direction,
                                          base::Vec3 position, Logic logic) {
    const auto data = CreateBullet(previous.WeaponAttr, previous.AttackInfoData);
    if (!data) return;
    // Weapon, attack and split data carry over from the previous bullet; direction, position and
    // logic class are the caller's.
    data->SplitBulletData = previous.SplitBulletData;
    data->Direction = direction;
    data->Position = position;
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnFishBone(WeaponEntityLogicBase* weaponEntity, const WeaponPtr& weapon,
                                        const AttackInfo& attackInfo) {
    constexpr float kRadius = 1.1f;
    // Unlike the fan, this has no minimum of one: a count of zero shows nothing.
    const int count = base::Deref(weapon).BulletCount.Value();
    for (int i = 0; i < count; ++i) {
        const auto data = CreateBullet(weapon, attackInfo);
        if (!data) return;
        // An offset around the origin, not a place on the track, because the bone is mounted on
        // the weapon entity. Four bones sit 1.1 out at 0, 90, 180 and 270 degrees. A lone one sits
        // at -1.1 on x, opposite to where the formula would put it.
        data->Position = {
            count == 1 ? base::Vec2(-kRadius, 0) : base::Rotated({kRadius, 0}, 360 * float(i) / float(count)), 0};
        Mount(*data, weaponEntity);
        SpawnSimpleBullet(data, Logic::Of<BulletFishBoneEntityLogic>());
    }
}

void PlayerBulletManager::SpawnAttachBullet(WeaponEntityLogicBase* weaponEntity, Logic logic,
                                            const AttackInfo& attackInfo) {
    const auto data = CreateBullet(weaponEntity->WeaponAttr, attackInfo);
    if (!data) return;
    Mount(*data, weaponEntity);
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnAttachBullet(WeaponEntityLogicBase* weaponEntity, Logic logic,
                                            const AttackInfo& attackInfo, const LaserBulletData& laser) {
    const auto data = CreateBullet(weaponEntity->WeaponAttr, attackInfo);
    if (!data) return;
    // Sets the parent but not WeaponEntityLogic, which Mount would also set, so logic used with
    // this overload can't expect that field from here.
    data->SetParentEntityId(weaponEntity->Id());
    data->LaserBulletData = laser;
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnReflectLaserBullet(WeaponEntityLogicBase* weaponEntity, Logic logic,
                                                  const AttackInfo& attackInfo, const LaserBulletData& laser) {
    const auto data = CreateBullet(weaponEntity->WeaponAttr, attackInfo);
    if (!data) return;
    // No parent id is set. The weapon entity only supplies the WeaponAttr that the template and
    // the arming come from.
    data->LaserBulletData = laser;
    SpawnSimpleBullet(data, logic);
}

void PlayerBulletManager::SpawnZeusStaffLighting(int entityId,
                                                 const base::Action<BulletZeusStaffLightningEntityData&>& setter) {
    const std::string* asset = EntityManagerUtil::AssetNameOf(entityId);
    // The setter is not called when the id has no template. Otherwise it has to supply the
    // details, as no weapon is involved here to arm the data.
    if (!asset) return;
    const auto data = BulletZeusStaffLightningEntityData::Create(*asset);
    setter(*data);
    SpawnSimpleBullet(data, Logic::Of<BulletZeusStaffLightingEntityLogic>());
}

bool PlayerBulletManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    // The cast accepts derived classes too, so a new bullet kind built on this base needs no entry
    // here.
    return dynamic_cast<const PlayerBulletEntityLogicBase*>(&logic) != nullptr;
}

} // namespace battle
