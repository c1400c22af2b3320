// The base of every game entity's logic. It picks up the EntityData of each show, puts the node where that says, and
// releases the data after the hide. The instance is pooled, so it lives through many shows.
#pragma once

#include "framework/entity/EntityLogic.h"
#include "startup/runtime/EntityData.h"

namespace startup {

class EntityLogicBase : public framework::EntityLogic {
public:
    std::string EntityGroupName;

    int Id() const;
    // Hides the entity.
    void Close();

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnReleaseEntityData() override;

    // Reads as cleared from the hide to the next show.
    EntityDataPtr m_EntityData;
};

} // namespace startup
