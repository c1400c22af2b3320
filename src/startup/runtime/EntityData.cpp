/*
 * Clear resets the common fields that CreateEntityData fills, so that a reused object carries none
 * of them into its next show.
 */
#include "startup/runtime/EntityData.h"

namespace startup {

EntityDataPtr EntityData::Create(int entityId, int typeId, std::string groupName, std::string assetName) {
    return CreateEntityData<EntityData>(entityId, typeId, std::move(groupName), std::move(assetName));
}

void EntityData::Clear() {
    m_Id = m_TypeId = 0;
    AssetName = GroupName = "";
    Position = Rotation = base::Vec3(0);
}

} // namespace startup
