// Small things that every manager and many entities do.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "framework/entity/EntityEvents.h"
#include "shell/constants/BattleConstants.h"

#include <algorithm>
#include <map>

namespace battle::EntityManagerUtil {

// The template that a TbEntity row names; null if there is no such row.
const std::string* AssetNameOf(int entityConfigId);
std::string AssetNameOrEmpty(int entityConfigId);

// For an entity whose template comes from a table: data without an asset name is logged and released instead.
void ShowIfNamed(framework::EntityLogicType logic, const std::string& entityGroup,
                 const std::shared_ptr<CustomEntityDataBase>& data);

// The logic of the entity that was shown; null if it is no T or has been hidden again.
template <class T>
T* ShownLogic(const framework::ShowEntitySuccessEventArgs& args) {
    if (!args.Entity || args.Entity->Id() != args.EntityId) return nullptr;
    T* logic = dynamic_cast<T*>(args.Entity->Logic());
    return logic && logic->Visible() ? logic : nullptr;
}

// Hides what the hero has left far behind, from the back, and forgets it along with whatever is hidden already.
template <class T>
void HideEntityByPlayerPosition(float playerY, std::vector<EntityRef<T>>& list,
                                std::map<int, EntityRef<T>>* map = nullptr) {
    const auto isGone = [](const EntityRef<T>& entity) { return !entity; };
    std::erase_if(list, isGone);
    std::ranges::stable_sort(list, {}, [](const EntityRef<T>& entity) { return entity->Position().y; });
    for (const EntityRef<T>& entity : std::vector(list)) {
        if (!entity) continue;
        if (playerY - entity->Position().y <= shell::BusinessConstants::SpawnGrid::RecycleDistance) break;
        entity->Close();
    }
    std::erase_if(list, isGone);
    if (map) std::erase_if(*map, [&](const auto& entry) { return isGone(entry.second); });
}

} // namespace battle::EntityManagerUtil
