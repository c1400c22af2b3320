// Puts coins and potions on the track: those of the stage, an enemy's drop, and the shower that a boss leaves.
#pragma once

#include "base/Math.h"
#include "battle/entities/managers/IEntityManagerLite.h"

#include <map>
#include <vector>

namespace battle {

class SceneItemEntityData;
class SceneItemEntityLogic;
struct SceneItemTouchEvent;

class SceneItemManager : public IEntityManagerLite, public ISpawnObject, public IPlayerMarching {
public:
    static constexpr int BossSilverCoinCount = 5;
    static constexpr int BossPotionCount = 5;
    static constexpr int BossGoldCoinCount = 15;

    void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) override;
    // It lands on the first free row of the seven ahead, or is lost.
    void SpawnBattleItem(base::Vec3 startPosition, int battleItemId);
    void SpawnSilverCoinAndPotion(base::Vec3 bossPosition);
    void SpawnGoldCoin(base::Vec3 bossPosition);

    // May hold nulls.
    const std::vector<EntityRef<SceneItemEntityLogic>>& ItemList() const { return _itemList; }

    void OnPlayerMarching(float playerY) override;
    // Once the run is decided, what is left on the track keeps no amounts, which would show through the result.
    void ClearAmounts();

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    void OnSceneItemTouch(const SceneItemTouchEvent& event);

    std::vector<EntityRef<SceneItemEntityLogic>> _itemList;
    std::map<int, EntityRef<SceneItemEntityLogic>> _itemDict;
};

} // namespace battle
