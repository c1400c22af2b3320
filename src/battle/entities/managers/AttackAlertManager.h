// Shows the red areas that warn of an enemy's attack, and takes them back.
#pragma once

#include "base/Math.h"
#include "battle/entities/managers/IEntityManagerLite.h"

#include <map>

namespace battle {

enum class ERangeDirection;
class AttackAlertEntityLogic;

class AttackAlertManager : public IEntityManagerLite {
public:
    // Answers the warning's entity id.
    int SpawnAlert(const std::string& assetName, base::Rect area, float attackTime, ERangeDirection direction);
    // Also withdraws one that is still loading.
    void TryHideAlertAsset(int alertId);

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override { _entityDict.clear(); }
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    std::map<int, EntityRef<AttackAlertEntityLogic>> _entityDict; // Null until shown.
};

} // namespace battle
