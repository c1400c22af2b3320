#include "battle/entities/managers/EntityManagerUtil.h"

#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"

namespace battle::EntityManagerUtil {

const std::string* AssetNameOf(int entityConfigId) {
    const config::EntityConfig* row = config::Tb().TbEntity->GetOrDefault(entityConfigId);
    return row ? &row->AssetName : nullptr;
}

} // namespace battle::EntityManagerUtil
