// Turns the weapons in the bag into entities that ride on the hero or his elf and fire by themselves.
#pragma once

#include "battle/entities/managers/IEntityManagerLite.h"

#include <vector>

namespace battle {

class WeaponManager : public IEntityManagerLite {
public:
    enum class EParentType { Unknown, Player, Elf };

    // Replaces every weapon entity by those of the run's CurrentEquipmentList.
    void RefreshEquipment();
    void ClearAllEquipment();

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override { _entityList.clear(); }

private:
    // Entity ids, from the moment they are asked for: two refreshes in one frame must not arm the hero twice.
    std::vector<int> _entityList;
};

} // namespace battle
