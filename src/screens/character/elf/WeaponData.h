// One weapon as the elf screen and the weapon screen see it: its row, and a live view of the player's record.
#pragma once

#include "playerdata/growth/WeaponServerData.h"
#include "screens/character/GrowthWidgets.h"

namespace screens {

using playerdata::EWeaponStatus;

class WeaponData : public ui::ICreate<WeaponData, int> {
public:
    WeaponData& Create(int weaponId) override;

    int Id() const { return _weaponId; }
    // These answer from the player's present state. The record is null, and level and star 0, for a weapon not owned.
    std::shared_ptr<server::Weapon> Server() const;
    EWeaponStatus Status() const;
    int Level() const;
    int Star() const;
    // The next steps; null where there is none.
    const config::WeaponUpgradeConfig* NextLevel() const;
    const config::WeaponBreakConfig* NextStar() const;
    // The copies of itself that the next level takes.
    int CopiesNeeded() const;

    // Null for an id that the table lacks.
    const config::WeaponConfig* Config = nullptr;
    // Which step's cost the material slot shows.
    EGrowthTab TabType = EGrowthTab::LevelUp;

private:
    int _weaponId = 0;
};

using WeaponDataPtr = std::shared_ptr<WeaponData>;

const playerdata::WeaponServerData& OwnedWeapons();

} // namespace screens
