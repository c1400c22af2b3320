// What the entity managers have in common. Each spawns and tracks one kind of entity; EntityManagers owns them all for
// the life of the client.
#pragma once

#include "base/Object.h"
#include "battle/entities/base/EntityRef.h"
#include "framework/entity/EntityEvents.h"

#include <memory>

namespace battle {

struct SpawnObject;

class IEntityManagerLite : public base::Object {
public:
    // Whether it handles entities of this logic's class. Asked once for each class.
    virtual bool IsTypeMatch(const framework::EntityLogic& /*logic*/) const { return false; }
    // A fight begins, and ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& /*args*/) {}
};

class ISpawnObject {
public:
    virtual ~ISpawnObject() = default;
    virtual void Spawn(const std::shared_ptr<SpawnObject>& spawnObject) = 0;
};

class IPlayerMarching {
public:
    virtual ~IPlayerMarching() = default;
    virtual void OnPlayerMarching(float playerY) = 0;
};

} // namespace battle
