// What every battle entity is shown with. Whoever spawns the entity fills it in and hands it over; it is released when
// the entity is hidden.
#pragma once

#include "startup/runtime/EntityData.h"

namespace battle {

class CustomEntityDataBase : public startup::EntityData {
public:
    // With a fresh entity id. The asset is a template under content/entities: "SceneItem/wall".
    template <std::derived_from<CustomEntityDataBase> T>
    static std::shared_ptr<T> CreateCustomEntityData(std::string assetName, int entityType = 0) {
        return CreateEntityData<T>(NextId(), entityType, "BusinessAssets", std::move(assetName));
    }
    static std::shared_ptr<CustomEntityDataBase> Create(std::string assetName, int entityType = 0);

    // The kind within the entity's family: an enemy's status, say.
    int SubType = 0;

    // With a parent the entity rides on it, Position is the offset, and it is hidden with it.
    bool IsAttachToParent() const { return _isAttachToParent; }
    int ParentEntityId() const { return _parentEntityId; }
    void SetParentEntityId(int id);

    bool IsRenderOrderSet() const { return _isRenderOrderSet; }
    int RenderOrder() const { return _renderOrder; }
    void SetRenderOrder(int order);

    void Clear() override;

private:
    static int NextId();

    bool _isAttachToParent = false;
    int _parentEntityId = 0;
    bool _isRenderOrderSet = false;
    int _renderOrder = 0;
};

} // namespace battle
