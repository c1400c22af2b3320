// Showing, hiding and numbering the game's entities on the framework's entity component.
#pragma once

#include "startup/runtime/EntityLogicBase.h"

namespace startup::EntityComponentExtension {

// 1, 2, 3 ... for the life of the client.
int GenEntityId();

void EnsureEntityGroup(const std::string& entityGroup);

// Creates the group on first use. The entity arrives in a later frame.
void ShowEntity(framework::EntityLogicType logicType, const std::string& entityGroup, int priority,
                const EntityDataPtr& data);
void ShowEntity(framework::EntityLogicType logicType, const std::string& entityGroup, const EntityDataPtr& data);
template <class Logic>
void ShowEntity(const std::string& entityGroup, const EntityDataPtr& data) {
    ShowEntity(framework::EntityLogicType::Of<Logic>(), entityGroup, data);
}

// Warns if the entity is hidden already.
void HideEntity(EntityLogicBase* entity);
void HideEntity(int entityId);
// Null unless an entity with that id is shown.
EntityLogicBase* GetGameEntity(int entityId);

} // namespace startup::EntityComponentExtension
