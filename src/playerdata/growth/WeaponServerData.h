// The elf's weapons that the player owns, by weapon id.
#pragma once

#include "base/OrderedMap.h"
#include "server/records/GrowthRecords.h"
#include "server/routing/DataBase.h"

namespace config {
struct WeaponBreakConfig;
} // namespace config

namespace playerdata {

enum class EWeaponStatus { None = 0, Unlocked = 1, CanLevelUp = 2, CanBreakResShort = 3, CanBreak = 4, MaxLevel = 5 };

class WeaponServerData : public server::DataBase<base::OrderedMap<int, std::shared_ptr<server::Weapon>>>,
                         public server::IRedDotCalculate {
public:
    void weapon(const base::Json& data);
    // Sends EVENT_WEAPON_CHANGE once per weapon; param1 is the whole change, a server::Records<server::Weapon>.
    void _weapon(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    std::shared_ptr<server::Weapon> GetWeapon(int weaponId) const;
    bool HasWeapon(int weaponId) const { return _data.contains(weaponId); }
    int GetWeaponStar(int weaponId) const;
    int GetWeaponLevel(int weaponId) const;
    bool IsGotWeapon(int weaponId, int level) const { return HasWeapon(weaponId) && GetWeaponLevel(weaponId) >= level; }
    bool IsBroken(int weaponId, int targetStar) const {
        return HasWeapon(weaponId) && GetWeaponStar(weaponId) >= targetStar;
    }
    bool IsBreakMaxLevel(int weaponId) const;
    // Whether the next step is a star instead of a level, whatever it costs.
    bool CanBreak(int weaponId) const;
    int GetDiffStarUpLevel(int weaponId) const;
    EWeaponStatus GetWeaponStatus(int weaponId) const;
    // The best weapon by quality, then star. The snapshot's list is left in that order.
    std::shared_ptr<server::Weapon> GetRankShowWeapon();

    bool ExistsShowRedDot() const;
    void OnCalRedDot();

private:
    const config::WeaponBreakConfig* NextStar(int weaponId) const;

    server::Records<server::Weapon> _dataList;
};

} // namespace playerdata
