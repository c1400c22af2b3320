/*
 * Shows attack warnings and tracks each by entity id from request to withdrawal. SpawnAlert enters
 * the id with a null logic, and OnEntitySpawned fills it in once the entity is up.
 * TryHideAlertAsset removes the entry, and a missing entry is what tells OnEntitySpawned that the
 * warning was withdrawn while loading.
 */
#include "battle/entities/managers/AttackAlertManager.h"

#include "battle/entities/enemy/AttackAlertEntity.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "shell/constants/AssetNames.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace battle {

int AttackAlertManager::SpawnAlert(const std::string& assetName, base::Rect area, float attackTime,
                                   ERangeDirection direction) {
    const auto data = AttackAlertEntityData::Create(assetName);
    data->AlertArea = area;
    data->AttackTime = attackTime;
    data->Position = {area.Center(), 0};
    data->Direction = direction;
    startup::EntityComponentExtension::ShowEntity<AttackAlertEntityLogic>(shell::BusinessConstants::EntityGroup::Effect,
                                                                          data);
    _entityDict[data->Id()] = nullptr;
    return data->Id();
}

void AttackAlertManager::TryHideAlertAsset(int alertId) {
    if (const auto alert = _entityDict.extract(alertId); alert && alert.mapped()) alert.mapped()->Close();
}

bool AttackAlertManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const AttackAlertEntityLogic*>(&logic);
}

void AttackAlertManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    auto* alert = EntityManagerUtil::ShownLogic<AttackAlertEntityLogic>(args);
    if (!alert) return;
    // Looks the id up instead of using operator[], which would add an entry and so bring back a
    // warning that was withdrawn before it was shown.
    if (const auto entry = _entityDict.find(args.EntityId); entry != _entityDict.end())
        entry->second = alert;
    else
        alert->Close();
}

} // namespace battle
