/*
 * Passes the game's entity calls on to the framework's entity component with this game's fixed
 * group settings and default priority. Showing checks the data, makes sure of the group and then
 * hands the data over as the user data that the entity's logic picks up. Hiding and looking up go
 * by the id in that data.
 */
#include "startup/runtime/EntityComponentExtension.h"

#include "base/Context.h"
#include "framework/entity/EntityComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/Logger.h"

namespace startup::EntityComponentExtension {
namespace {

constexpr float kAutoReleaseSeconds = 60;
constexpr int kCapacity = 60;
constexpr float kExpireSeconds = 60;
constexpr int kInstancePriority = 60;
constexpr int kDefaultLoadPriority = 1;

struct State {
    int m_SerialId = 0;
};

} // namespace

// The counter lives in the context, not in a global, and is raised before it is returned, so 0 is
// not given out first.
int GenEntityId() {
    return ++base::Static<State>().m_SerialId;
}

void EnsureEntityGroup(const std::string& entityGroup) {
    GameEntry::Entity()->AddEntityGroup(entityGroup, kAutoReleaseSeconds, kCapacity, kExpireSeconds, kInstancePriority);
}

void ShowEntity(framework::EntityLogicType logicType, const std::string& entityGroup, int priority,
                const EntityDataPtr& data) {
    if (!data) return Logger::Warning("Data is invalid.");
    EnsureEntityGroup(entityGroup);
    GameEntry::Entity()->ShowEntity(data->Id(), logicType,
                                    AssetUtility::Entity::GetEntityAsset(data->GroupName, data->AssetName), entityGroup,
                                    priority, data);
}

void ShowEntity(framework::EntityLogicType logicType, const std::string& entityGroup, const EntityDataPtr& data) {
    ShowEntity(logicType, entityGroup, kDefaultLoadPriority, data);
}

// Looks the id up first, so that a second hide ends in a warning. The overload by id has no such
// check.
void HideEntity(EntityLogicBase* entity) {
    const int id = base::Deref(entity).Id();
    if (GameEntry::Entity()->HasEntity(id))
        HideEntity(id);
    else
        Logger::Warning<framework::EntityComponent>("要隐藏的实体不存在" + entity->GetNode()->Name());
}

void HideEntity(int entityId) {
    GameEntry::Entity()->HideEntity(entityId);
}

EntityLogicBase* GetGameEntity(int entityId) {
    const framework::Entity* entity = GameEntry::Entity()->GetEntity(entityId);
    // Null stands only for an unknown id. Logic of a type not derived from EntityLogicBase makes
    // the reference cast throw std::bad_cast.
    return entity ? &dynamic_cast<EntityLogicBase&>(base::Deref(entity->Logic())) : nullptr;
}

} // namespace startup::EntityComponentExtension
