// Shows the hero's health bar, and an enemy's when the enemy asks for one.
#pragma once

#include "battle/entities/managers/IEntityManagerLite.h"

#include <map>
#include <vector>

namespace battle {

class EnemyBarEntityLogic;
struct EnemyHealthBarHideEvent;
struct EnemyHealthBarShowEvent;

class BarManager : public IEntityManagerLite, public IPlayerMarching {
public:
    void SpawnPlayerHealthBar();
    void HideTargetsBar(const std::vector<int>& enemyEntityIds);
    void OnPlayerMarching(float playerY) override;

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    void OnBarShow(const EnemyHealthBarShowEvent& event);
    void OnBarHide(const EnemyHealthBarHideEvent& event);
    void Forget();

    // Hidden bars read null, and are swept out as the hero marches.
    std::vector<EntityRef<EnemyBarEntityLogic>> _enemyBarList;
    std::map<int, EntityRef<EnemyBarEntityLogic>> _enemyBarDict;
    std::map<int, EntityRef<EnemyBarEntityLogic>> _enemyBarDictByTargetId;
};

} // namespace battle
