/*
 * Looks up asset names in TbEntity and shows entities whose name may be missing. ShowIfNamed
 * either passes the data on to ShowEntity or logs and releases it, so the caller has no release of
 * its own to do.
 */
#include "battle/entities/managers/EntityManagerUtil.h"

#include "base/Format.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle::EntityManagerUtil {

const std::string* AssetNameOf(int entityConfigId) {
    const config::EntityConfig* row = config::Tb().TbEntity->GetOrDefault(entityConfigId);
    // Points at the string inside the table row, so it is good only as long as the row is.
    return row ? &row->AssetName : nullptr;
}

std::string AssetNameOrEmpty(int entityConfigId) {
    const std::string* name = AssetNameOf(entityConfigId);
    return name ? *name : std::string();
}

void ShowIfNamed(framework::EntityLogicType logic, const std::string& entityGroup,
                 const std::shared_ptr<CustomEntityDataBase>& data) {
    if (!base::Deref(data).AssetName.empty())
        return startup::EntityComponentExtension::ShowEntity(logic, entityGroup, data);
    startup::Logger::Error(base::Format("{0} has no template, and is not shown.", base::TypeName(*logic.type)));
    base::Release(data);
}

} // namespace battle::EntityManagerUtil
