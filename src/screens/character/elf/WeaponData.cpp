/*
 * Ties a weapon id to its config row and to the player's record. Only the id and the row are
 * stored: each question about state goes to OwnedWeapons again, so a shared WeaponData stays
 * current after an upgrade without being rebuilt.
 */
#include "screens/character/elf/WeaponData.h"

#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"

namespace screens {

const playerdata::WeaponServerData& OwnedWeapons() {
    return server::Block<playerdata::WeaponServerData>();
}

WeaponData& WeaponData::Create(int weaponId) {
    _weaponId = weaponId;
    Config = config::Tb().TbWeapon->GetOrDefault(weaponId);
    return *this;
}

std::shared_ptr<server::Weapon> WeaponData::Server() const {
    return OwnedWeapons().GetWeapon(_weaponId);
}

EWeaponStatus WeaponData::Status() const {
    return OwnedWeapons().GetWeaponStatus(_weaponId);
}

int WeaponData::Level() const {
    return OwnedWeapons().GetWeaponLevel(_weaponId);
}

int WeaponData::Star() const {
    return OwnedWeapons().GetWeaponStar(_weaponId);
}

// Looked up by the level the weapon has now, so at level 3 it is the row that leads on from 3.
const config::WeaponUpgradeConfig* WeaponData::NextLevel() const {
    return config::Tb().TbWeaponUpgrade->GetWeaponUpgradeConfig(_weaponId, Level());
}

const config::WeaponBreakConfig* WeaponData::NextStar() const {
    return config::Tb().TbWeaponBreak->GetWeaponBreakConfig(_weaponId, Star());
}

int WeaponData::CopiesNeeded() const {
    // 0 means that no further level exists, not that the next one is free.
    return NextLevel() ? NextLevel()->UpgradeCost : 0;
}

} // namespace screens
