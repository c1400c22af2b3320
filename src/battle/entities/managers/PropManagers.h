// The things on the track that are only painted there: the finish line and the tutorial's hints.
#pragma once

#include "battle/entities/managers/IEntityManagerLite.h"

#include <vector>

namespace battle {

class FinishLineManager : public IEntityManagerLite, public ISpawnObject {
public:
    void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) override;
};

class GuideEntityManager : public IEntityManagerLite, public ISpawnObject, public IPlayerMarching {
public:
    void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) override;
    void OnPlayerMarching(float playerY) override;
    void OnDisable() override { _guideEntityIdList.clear(); }

private:
    std::vector<int> _guideEntityIdList;
};

} // namespace battle
