// The three roles in which the managers of a run are called by the procedures and the battle flow.
#pragma once

namespace battle {

struct SpawnObject;

class IFightManager {
public:
    virtual ~IFightManager() = default;
    virtual void OnEnterFight() = 0;
    virtual void OnLeaveFight() = 0;
};

class ISpawnObject {
public:
    virtual ~ISpawnObject() = default;
    virtual void Spawn(const SpawnObject& spawnObject) = 0;
};

class IPlayerMarching {
public:
    virtual ~IPlayerMarching() = default;
    virtual void OnPlayerMarching(float playerY) = 0;
};

} // namespace battle
