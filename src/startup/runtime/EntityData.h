// What an entity is shown with: its id, its template and its first place. Whoever shows the entity acquires the data
// and hands it over; the entity's logic releases it when the entity is hidden.
#pragma once

#include "base/Math.h"
#include "base/Pool.h"

#include <string>

namespace startup {

class EntityData : public base::Poolable {
public:
    template <std::derived_from<EntityData> T>
    static std::shared_ptr<T> CreateEntityData(int entityId, int typeId, std::string groupName, std::string assetName) {
        std::shared_ptr<T> data = base::Acquire<T>();
        EntityData& common = *data;
        common.m_Id = entityId;
        common.m_TypeId = typeId;
        common.GroupName = std::move(groupName);
        common.AssetName = std::move(assetName);
        return data;
    }
    static std::shared_ptr<EntityData> Create(int entityId, int typeId, std::string groupName, std::string assetName);

    int Id() const { return m_Id; }
    int TypeId() const { return m_TypeId; }

    // The template, under the entity folder of an asset group: "Character/player" in "BusinessAssets".
    std::string AssetName;
    std::string GroupName;
    base::Vec3 Position{0};
    base::Vec3 Rotation{0}; // Euler angles in degrees, as nodes have them.

    void Clear() override;

private:
    int m_Id = 0;
    int m_TypeId = 0;
};

using EntityDataPtr = std::shared_ptr<EntityData>;

} // namespace startup
