/*
 * Rebuilds the weapon entities from the run's equipment list. RefreshEquipment hides the old ones,
 * then finds an asset, a carrier and a logic class for each weapon and asks for the entity as a
 * child of that carrier. A weapon that lacks an asset or a carrier is passed over and the rest
 * still appear. The ids kept in _entityList serve both to hide the weapons later and to spread
 * them by angle.
 */
#include "battle/entities/managers/WeaponManager.h"

#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerElfEntityLogic.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/entities/weapons/WeaponKinds.h"
#include "battle/entities/weapons/WeaponLaserEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/WeaponBase.h"
#include "config/content/WeaponTables.h"
#include "framework/entity/EntityComponent.h"
#include "shell/constants/AssetNames.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using startup::Logger;

// Kinds that share a class stand together, such as FireRing with FishBone. A kind without a case
// of its own gets the normal weapon, so a new one needs an entry here only if it has its own
// logic.
framework::EntityLogicType LogicOf(EquipmentIdType kind) {
    using Logic = framework::EntityLogicType;
    switch (kind) {
    case EquipmentIdType::Laser: return Logic::Of<WeaponLaserEntityLogic>();
    case EquipmentIdType::FishBone:
    case EquipmentIdType::FireRing: return Logic::Of<WeaponFishBoneEntityLogic>();
    case EquipmentIdType::Bow: return Logic::Of<WeaponBowEntityLogic>();
    case EquipmentIdType::Conductor:
    case EquipmentIdType::FireAxe: return Logic::Of<WeaponConductorEntityLogic>();
    default: return Logic::Of<WeaponNormalEntityLogic>();
    }
}

// Null, with an error logged, if it is not there.
CustomEntityLogicBase* CarrierOf(const config::WeaponConfig& weapon) {
    const PlayerManager& players = *Entities().Player;
    // The number comes from the config and the cast does not check it. Unknown and any value
    // outside the enum end in the default branch.
    switch (static_cast<WeaponManager::EParentType>(weapon.ParentType)) {
    case WeaponManager::EParentType::Player:
        if (!players.PlayerEntity) Logger::Error("Cannot create Equipment Entity, there is no player");
        return players.PlayerEntity;
    case WeaponManager::EParentType::Elf:
        if (!players.PlayerElf) Logger::Error("无法创建装备Entity，Player的精灵为null");
        return players.PlayerElf;
    default:
        Logger::Error(
            base::Format("Cannot create Equipment Entity, unknown parent object type，WeaponConfigId:{0}", weapon.Id));
        return nullptr;
    }
}

} // namespace

void WeaponManager::RefreshEquipment() {
    constexpr float kAngleStep = 22.5f;
    // Must come first: it also empties _entityList, whose size sets the angles below, so that they
    // start from 0 again.
    ClearAllEquipment();
    for (const auto& weapon : RoleData().CurrentEquipmentList) {
        if (!weapon) continue;
        const int entityId = weapon->MergeConfig->WeaponEntityId;
        const std::string* asset = EntityManagerUtil::AssetNameOf(entityId);
        if (!asset) {
            Logger::Error(base::Format("无法加载武器实体，配置id：{0}", entityId));
            continue;
        }
        const CustomEntityLogicBase* carrier = CarrierOf(*weapon->WeaponConfig);
        // The carrier's id becomes the parent, so the hero or the elf must be there before the
        // refresh. A weapon passed over here is not tried again until the next refresh.
        if (!carrier) continue;

        const auto data = WeaponEntityData::Create(*asset);
        data->WeaponAttribute = weapon;
        data->WeaponConfig = weapon->WeaponConfig;
        data->SetParentEntityId(carrier->Id());
        // Counts the weapons accepted so far, not the place in the equipment list, so a skipped
        // one leaves no gap: 0, 22.5, 45 and so on. The seventeenth would stand at 360, in line
        // with the first. The size must be read before the id is added.
        data->AngleZ = kAngleStep * float(_entityList.size());
        _entityList.push_back(data->Id());
        EntityManagerUtil::ShowIfNamed(LogicOf(weapon->IdType), shell::BusinessConstants::EntityGroup::Player, data);
    }
}

void WeaponManager::ClearAllEquipment() {
    // The member is emptied before the first entity is hidden, so the loop runs over a list of its
    // own that nothing called from HideEntity can change.
    for (const int entityId : std::exchange(_entityList, {}))
        startup::GameEntry::Entity()->HideEntity(entityId);
}

bool WeaponManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    // The cast also accepts derived classes, so a class added to LogicOf needs no change here as
    // long as it derives from this base.
    return dynamic_cast<const WeaponEntityLogicBase*>(&logic) != nullptr;
}

} // namespace battle
