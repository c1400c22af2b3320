/*
 * Owns the managers, switches them on and off with the fight, and passes each shown entity to the
 * manager that claims its class. OnEnterFight subscribes to the entity events and OnLeaveFight
 * undoes it. OnShowEntitySuccess asks IsTypeMatch when a class has no route yet and remembers the
 * answer in _entityManagerDict, so later entities of that class skip the search. Entities() gives
 * access to the registered instance.
 */
#include "battle/entities/managers/EntityManagers.h"

#include "battle/entities/managers/AttackAlertManager.h"
#include "battle/entities/managers/BarManager.h"
#include "battle/entities/managers/CommonBulletManager.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/managers/PropManagers.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/managers/TerrainManager.h"
#include "battle/entities/managers/WeaponManager.h"
#include "battle/ui/hud/BattleColdDownManager.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {

using framework::ShowEntityFailureEventArgs;
using framework::ShowEntitySuccessEventArgs;
using startup::GameEntry;

// The set owns the manager and the returned pointer only borrows it. The pointer stays valid as
// the set grows, since the manager itself lives on the heap and does not move.
template <class T>
T* EntityManagers::Add() {
    return static_cast<T*>(_entityManagerSet.emplace_back(std::make_unique<T>()).get());
}

// Add appends to _entityManagerSet, so that member must be declared ahead of the pointers: members
// are initialised in the order of their declaration, not of this list.
EntityManagers::EntityManagers()
    : Terrain(Add<TerrainManager>()), Player(Add<PlayerManager>()), Enemy(Add<EnemyManager>()),
      SceneItem(Add<SceneItemManager>()), Bar(Add<BarManager>()), Node(Add<NodeManager>()),
      Weapon(Add<WeaponManager>()), PlayerBullet(Add<PlayerBulletManager>()), AttackAlert(Add<AttackAlertManager>()),
      Effect(Add<EffectManager>()), GuideEntity(Add<GuideEntityManager>()), FinishLine(Add<FinishLineManager>()),
      CommonBullet(Add<CommonBulletManager>()) {}

EntityManagers::~EntityManagers() = default;

void EntityManagers::OnEnterFight() {
    // Bullets are many, so their pool is larger than the one that other groups get on first use.
    GameEntry::Entity()->AddEntityGroup(shell::BusinessConstants::EntityGroup::PlayerBullet, 60, 200, 60, 60);
    GameEntry::Event()->Subscribe<ShowEntitySuccessEventArgs>({this, &EntityManagers::OnShowEntitySuccess});
    GameEntry::Event()->Subscribe<ShowEntityFailureEventArgs>({this, &EntityManagers::OnShowEntityFailure});
    for (const auto& manager : _entityManagerSet)
        manager->OnEnable();
}

void EntityManagers::OnLeaveFight() {
    // Unsubscribes first, so that an entity shown from here on does not reach a manager that has
    // dropped its state. The managers are disabled before the entities are hidden.
    GameEntry::Event()->Unsubscribe<ShowEntitySuccessEventArgs>({this, &EntityManagers::OnShowEntitySuccess});
    GameEntry::Event()->Unsubscribe<ShowEntityFailureEventArgs>({this, &EntityManagers::OnShowEntityFailure});
    for (const auto& manager : _entityManagerSet)
        manager->OnDisable();
    GameEntry::Entity()->HideAllLoadedEntities();
    GameEntry::Entity()->HideAllLoadingEntities();
    BattleColdDownManager::Instance().Clear();
}

void EntityManagers::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& args) {
    const std::type_info& type = *args.EntityLogicType.type;
    auto route = _entityManagerDict.find(type);
    if (route == _entityManagerDict.end()) {
        // The instance may be gone or serve another class by now; then the next of its class decides.
        const framework::EntityLogic* logic = args.Entity ? args.Entity->Logic() : nullptr;
        // Returns without recording a route, because an answer taken from the wrong instance would
        // then hold for the whole class.
        if (!logic || typeid(*logic) != type) return;
        const auto claimant =
            std::ranges::find_if(_entityManagerSet, [&](const auto& manager) { return manager->IsTypeMatch(*logic); });
        // A class that no manager claims is stored as null, so it is not searched for again. If
        // several match, the first in the set wins.
        route = _entityManagerDict.emplace(type, claimant == _entityManagerSet.end() ? nullptr : claimant->get()).first;
    }
    if (route->second) route->second->OnEntitySpawned(args);
}

void EntityManagers::OnShowEntityFailure(const ShowEntityFailureEventArgs& args) {
    startup::Logger::Error("Entity Show Fail! type:" + base::TypeName(*args.EntityLogicType.type));
}

EntityManagers& Entities() {
    return *shell::CustomGameEntry::Get<EntityManagers>();
}

} // namespace battle
