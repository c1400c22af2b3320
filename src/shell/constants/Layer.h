// The battle's physics layers. The engine numbers a layer when it is first named, so the numbers are asked for, not
// written down.
#pragma once

#include "engine/physics/Physics.h"

namespace shell::BusinessConstants::Layer {

inline constexpr auto PlayerLayerName = "Player";
inline constexpr auto EnemyLayerName = "Enemy";
inline constexpr auto SceneItemLayerName = "SceneItem";
inline constexpr auto TerrainLayerName = "Terrain";
inline constexpr auto BulletPlayerLayerName = "BulletPlayer";
inline constexpr auto BulletEnemyLayerName = "BulletEnemy";

inline int Player() {
    return engine::Physics::Layer(PlayerLayerName);
}
inline int Enemy() {
    return engine::Physics::Layer(EnemyLayerName);
}
inline int SceneItem() {
    return engine::Physics::Layer(SceneItemLayerName);
}
inline int Terrain() {
    return engine::Physics::Layer(TerrainLayerName);
}
inline int BulletPlayer() {
    return engine::Physics::Layer(BulletPlayerLayerName);
}
inline int BulletEnemy() {
    return engine::Physics::Layer(BulletEnemyLayerName);
}

inline int PlayerLayerMask() {
    return 1 << Player();
}
inline int EnemyLayerMask() {
    return 1 << Enemy();
}
inline int SceneItemLayerMask() {
    return 1 << SceneItem();
}
inline int TerrainLayerMask() {
    return 1 << Terrain();
}

} // namespace shell::BusinessConstants::Layer
