// Showing an entity whose template comes from a table, and so may be missing.
#pragma once

#include "battle/entities/base/CustomEntityDataBase.h"
#include "framework/entity/EntityLogic.h"

namespace battle {

// The template that a TbEntity row names; empty if there is no such row.
std::string AssetNameOrEmpty(int entityConfigId);

// Data without an asset name is logged and released instead.
void ShowIfNamed(framework::EntityLogicType logic, const std::string& entityGroup,
                 const std::shared_ptr<CustomEntityDataBase>& data);

} // namespace battle
