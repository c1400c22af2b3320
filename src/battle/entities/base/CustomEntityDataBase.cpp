/*
 * Hands out data with generated ids and keeps a flag beside the parent id and the render order, so
 * that a value of 0 can be told from one never set; Clear resets the flags together with the
 * values.
 */
#include "battle/entities/base/CustomEntityDataBase.h"

#include "startup/runtime/EntityComponentExtension.h"

namespace battle {

std::shared_ptr<CustomEntityDataBase> CustomEntityDataBase::Create(std::string assetName, int entityType) {
    return CreateCustomEntityData<CustomEntityDataBase>(std::move(assetName), entityType);
}

int CustomEntityDataBase::NextId() {
    return startup::EntityComponentExtension::GenEntityId();
}

void CustomEntityDataBase::SetParentEntityId(int id) {
    _parentEntityId = id;
    _isAttachToParent = true;
}

void CustomEntityDataBase::SetRenderOrder(int order) {
    _renderOrder = order;
    _isRenderOrderSet = true;
}

void CustomEntityDataBase::Clear() {
    EntityData::Clear();
    SubType = _parentEntityId = _renderOrder = 0;
    _isAttachToParent = _isRenderOrderSet = false;
}

} // namespace battle
