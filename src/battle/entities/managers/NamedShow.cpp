/*
 * Turns a row id into a template name, with an empty name standing for a missing row, and refuses
 * to show data that carries such a name.
 */
#include "battle/entities/managers/NamedShow.h"

#include "base/Format.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {

std::string AssetNameOrEmpty(int entityConfigId) {
    const std::string* name = EntityManagerUtil::AssetNameOf(entityConfigId);
    return name ? *name : std::string();
}

void ShowIfNamed(framework::EntityLogicType logic, const std::string& entityGroup,
                 const std::shared_ptr<CustomEntityDataBase>& data) {
    if (!base::Deref(data).AssetName.empty())
        return startup::EntityComponentExtension::ShowEntity(logic, entityGroup, data);
    startup::Logger::Error(base::Format("{0} has no template, and is not shown.", base::TypeName(*logic.type)));
    // The data never reaches the entity component on this path, so it is given back here.
    base::Release(data);
}

} // namespace battle
