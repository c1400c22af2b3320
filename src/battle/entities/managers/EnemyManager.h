// Spawns enemies, keeps them in order of height, and finds the weapons their targets.
#pragma once

#include "base/Math.h"
#include "battle/entities/base/EntityRef.h"
#include "battle/entities/managers/IEntityManagerLite.h"
#include "config/Enums.h"

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace battle {

enum class EquipmentTargetType;
class EnemyEntityLogic;

class EnemyManager : public IEntityManagerLite, public ISpawnObject, public IPlayerMarching {
public:
    // From the lowest up, as they stood when the last one came. Holds the dead, and nulls for those hidden by others.
    const std::vector<EntityRef<EnemyEntityLogic>>& EnemyList() const { return _entityList; }
    bool HasEnemy() const { return !_entityList.empty(); }
    bool IsSpawning() const { return !_spawningEntityId.empty(); }

    void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) override;
    // Answers the entity id, or 0 if the tables lack the enemy.
    int SpawnEnemy(int enemyId, base::Vec3 position, config::EnemyStatus status, int renderOrder,
                   std::span<const int> buffs = {});
    // Up to `lineMaxAmount` rows of five between two heights, leaving out rows that hold a pickup or a door.
    void SpawnManyEnemy(int enemyId, int lineMaxAmount, float startMeters, float rangeEnd);
    // Answers the entity ids of those it hid.
    std::vector<int> HideRangeEnemy(float rangeStart, float rangeEnd);
    void HideEnemy(EnemyEntityLogic* enemy);

    // Living enemies on screen, ahead of the hero and within range of him. Only Closest and Random find any.
    std::optional<base::Vec3> TryGetEnemyPosition(EquipmentTargetType targetType, float range);
    void GetEnemyPositionList(EquipmentTargetType targetType, float range, int count, std::vector<base::Vec3>& result);
    // Appends to the list.
    void GetCameraViewFrontEnemy(std::vector<EnemyEntityLogic*>& list) const;

    void OnPlayerMarching(float playerY) override;
    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override;
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    void GatherEnemiesInRange(float range);

    std::vector<EntityRef<EnemyEntityLogic>> _entityList;
    std::vector<base::Vec3> _enemyInRange; // Scratch, for the queries.
    std::set<int> _spawningEntityId;
};

} // namespace battle
