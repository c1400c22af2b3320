/*
 * Builds each kind of door data from an asset name alone, through CreateCustomEntityData; the
 * other fields keep their header defaults until someone fills them in before the show.
 */
#include "battle/entities/track/NodeEntityData.h"

namespace battle {

std::shared_ptr<NodeChoiceEntityDataBase> NodeChoiceEntityDataBase::Create(std::string assetName) {
    return CreateCustomEntityData<NodeChoiceEntityDataBase>(std::move(assetName));
}

std::shared_ptr<NodeCardEntityData> NodeCardEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<NodeCardEntityData>(std::move(assetName));
}

std::shared_ptr<MoveDoorEntityData> MoveDoorEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<MoveDoorEntityData>(std::move(assetName));
}

} // namespace battle
