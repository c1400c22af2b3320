// The thirteen entity managers. It starts and ends their fights and tells each of the entities that are its own. There
// is one for the life of the client; this header only names the managers, so include the one you call:
//
//     Entities().Player->PlayerPos()
#pragma once

#include "battle/rules/flow/IFightManager.h"
#include "framework/FrameworkComponent.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace framework {
struct ShowEntityFailureEventArgs;
struct ShowEntitySuccessEventArgs;
} // namespace framework

namespace battle {

class AttackAlertManager;
class BarManager;
class CommonBulletManager;
class EffectManager;
class EnemyManager;
class FinishLineManager;
class GuideEntityManager;
class IEntityManagerLite;
class NodeManager;
class PlayerBulletManager;
class PlayerManager;
class SceneItemManager;
class TerrainManager;
class WeaponManager;

class EntityManagers : public framework::FrameworkComponent, public IFightManager {
    // Owns them, in the order below. First, so that it is there to be filled.
    std::vector<std::unique_ptr<IEntityManagerLite>> _entityManagerSet;

public:
    EntityManagers();
    ~EntityManagers() override;

    TerrainManager* const Terrain;
    PlayerManager* const Player;
    EnemyManager* const Enemy;
    SceneItemManager* const SceneItem;
    BarManager* const Bar;
    NodeManager* const Node;
    WeaponManager* const Weapon;
    PlayerBulletManager* const PlayerBullet;
    AttackAlertManager* const AttackAlert;
    EffectManager* const Effect;
    GuideEntityManager* const GuideEntity;
    FinishLineManager* const FinishLine;
    CommonBulletManager* const CommonBullet;

    void OnEnterFight() override;
    // Leaves no entity shown or loading.
    void OnLeaveFight() override;

private:
    template <class T>
    T* Add();
    void OnShowEntitySuccess(const framework::ShowEntitySuccessEventArgs& args);
    void OnShowEntityFailure(const framework::ShowEntityFailureEventArgs& args);

    // By logic class; null for one that nobody claims.
    std::unordered_map<std::type_index, IEntityManagerLite*> _entityManagerDict;
};

// Short for CustomGameEntry::Get<EntityManagers>().
EntityManagers& Entities();

} // namespace battle
