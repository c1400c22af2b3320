// What the doors on the track are shown with. NodeManager fills them in.
#pragma once

#include "battle/entities/base/CustomEntityDataBase.h"

namespace config {
struct CardConfig;
}

namespace battle {

struct SpawnObject;

class NodeChoiceEntityDataBase : public CustomEntityDataBase {
public:
    static std::shared_ptr<NodeChoiceEntityDataBase> Create(std::string assetName);

    int AreaIndex = 0; // Of the doors of one area only one can be taken.
    float DisplayWidth = 0;
    bool IsTriggered = false;
    bool IsGuideStore = false;
};

class NodeCardEntityData : public NodeChoiceEntityDataBase {
public:
    static std::shared_ptr<NodeCardEntityData> Create(std::string assetName);

    const config::CardConfig* CardConfig = nullptr;
};

class MoveDoorEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<MoveDoorEntityData> Create(std::string assetName);

    std::shared_ptr<SpawnObject> SpawnContent;
    base::Vec3 StartPos{0};
    base::Vec3 EndPos{0};
};

} // namespace battle
