// Builds what stands across the track: the store's gate, a row of card doors, the transformation door, and the walls.
#pragma once

#include "battle/entities/managers/IEntityManagerLite.h"

#include <vector>

namespace battle {

class NodeEntityLogicBase;

class NodeManager : public IEntityManagerLite, public ISpawnObject, public IPlayerMarching {
public:
    // May hold nulls.
    const std::vector<EntityRef<NodeEntityLogicBase>>& NodeEntityList() const { return _nodeEntityList; }

    void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) override;
    void HideNode(NodeEntityLogicBase* node);
    void OnPlayerMarching(float playerY) override;

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override { _nodeEntityList.clear(); }
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    std::vector<EntityRef<NodeEntityLogicBase>> _nodeEntityList;
};

} // namespace battle
