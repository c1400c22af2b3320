/*
 * Keeps the owned weapons in a map by id for lookups and in a list for the snapshot and the
 * ranking. Replies update both and then announce the copies of each weapon received, since copies
 * also count as items. The growth queries combine a weapon's level and star with the break and
 * upgrade tables, and GetWeaponStatus condenses them into the one state that the red dot checks.
 */
#include "playerdata/growth/WeaponServerData.h"

#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "playerdata/growth/StepCost.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/MessengerInfo.h"

namespace playerdata {

using namespace server;

namespace {

// A weapon's copies are also the amount of the items that stand for it.
void SendCopiesEvent(int weaponId) {
    SendItemAmountEvents("weapon", std::to_string(weaponId));
}

} // namespace

void WeaponServerData::weapon(const Json& data) {
    if (!Receive(data, _dataList)) return;
    for (const auto& owned : _dataList)
        _data[owned->weapon_id] = owned;
    // A second loop, so that the map is complete before the first event goes out.
    for (const auto& owned : _dataList)
        SendCopiesEvent(owned->weapon_id);
}

void WeaponServerData::_weapon(const Json& data) {
    if (data.is_null()) return;
    const auto changed = FromJson<Records<Weapon>>(data);
    for (const auto& owned : changed) {
        // Each weapon is stored before its own event. Weapons later in the same change are not in
        // the map yet at that point, but param1 already carries them.
        _data[owned->weapon_id] = owned;
        const auto info = base::Acquire<startup::MessengerInfo>();
        info->param1 = changed;
        SendGameEvent(startup::ATolvEventName::EVENT_WEAPON_CHANGE, info);
    }
    // The list is rebuilt from the map, so an order left by GetRankShowWeapon lasts only until the
    // next change.
    _dataList = ValuesOf(_data);
    for (const auto& owned : changed)
        SendCopiesEvent(owned->weapon_id);
}

void WeaponServerData::DataUpdated() {
    Snapshot().weapon = _dataList;
}

FirstCalculators WeaponServerData::AddFirstCalRedDot() {
    // Gold and materials come and go with replies of their own, so any of them can change what a step can be paid for.
    const base::Action<> calculate{this, &WeaponServerData::OnCalRedDot};
    return {{EFirstType::Weapon, calculate},   {EFirstType::Main, calculate},  {EFirstType::MainTo, calculate},
            {EFirstType::ItemCost, calculate}, {EFirstType::award, calculate}, {EFirstType::new_award, calculate}};
}

std::shared_ptr<Weapon> WeaponServerData::GetWeapon(int weaponId) const {
    return base::ValueOr(_data, weaponId);
}

int WeaponServerData::GetWeaponStar(int weaponId) const {
    return HasWeapon(weaponId) ? GetWeapon(weaponId)->star : 0;
}

int WeaponServerData::GetWeaponLevel(int weaponId) const {
    return HasWeapon(weaponId) ? GetWeapon(weaponId)->level : 0;
}

const config::WeaponBreakConfig* WeaponServerData::NextStar(int weaponId) const {
    // The row is looked up by the present star, and null means that there is no further star. A
    // weapon not owned is looked up as star 0, which is why callers test ownership themselves.
    return Tb().TbWeaponBreak->GetWeaponBreakConfig(weaponId, GetWeaponStar(weaponId));
}

bool WeaponServerData::IsBreakMaxLevel(int weaponId) const {
    return HasWeapon(weaponId) && !NextStar(weaponId);
}

bool WeaponServerData::CanBreak(int weaponId) const {
    const auto* next = NextStar(weaponId);
    // The level must match exactly: with a requirement of 20, level 20 passes while 19 and 21 do
    // not.
    return HasWeapon(weaponId) && next && next->LevelRequirement == GetWeaponLevel(weaponId);
}

int WeaponServerData::GetDiffStarUpLevel(int weaponId) const {
    const auto* next = NextStar(weaponId);
    // Requirement 20 at level 17 gives 3. Without a next star the requirement counts as 0, so
    // level 30 gives -30.
    return WrappingSub(next ? next->LevelRequirement : 0, GetWeaponLevel(weaponId));
}

EWeaponStatus WeaponServerData::GetWeaponStatus(int weaponId) const {
    const auto owned = GetWeapon(weaponId);
    if (!owned) return EWeaponStatus::None;
    // The order of the tests decides the state: the level cap hides a pending star, and a pending
    // star hides the next level.
    if (owned->level >= Tb().TbWeaponUpgrade->GetWeaponMaxLevel(weaponId)) return EWeaponStatus::MaxLevel;
    if (CanBreak(weaponId))
        return CanPayStep(NextStar(weaponId), owned->amount) ? EWeaponStatus::CanBreak
                                                             : EWeaponStatus::CanBreakResShort;
    if (const auto* step = Tb().TbWeaponUpgrade->GetWeaponUpgradeConfig(weaponId, owned->level))
        return CanPayStep(step, owned->amount) ? EWeaponStatus::CanLevelUp : EWeaponStatus::Unlocked;
    Logger::Error(base::Format("weaponUpgradeConfig is null !!!{0} {1}", weaponId, owned->level));
    return EWeaponStatus::None;
}

std::shared_ptr<Weapon> WeaponServerData::GetRankShowWeapon() {
    if (_dataList.empty()) return nullptr;
    // Pairs compare quality first, so quality 4 with star 1 ranks above quality 3 with star 5.
    // Equal pairs keep their order.
    std::ranges::stable_sort(_dataList, std::greater(),
                             [](const auto& owned) { return std::pair(owned->quality, owned->star); });
    DataUpdated();
    return _dataList.front();
}

bool WeaponServerData::ExistsShowRedDot() const {
    return std::ranges::any_of(Tb().TbWeapon->AllWeaponIds, [this](int id) {
        // The table's ids include weapons not owned; their status is None, so they never light the
        // dot.
        const EWeaponStatus status = GetWeaponStatus(id);
        return status == EWeaponStatus::CanLevelUp || status == EWeaponStatus::CanBreak;
    });
}

void WeaponServerData::OnCalRedDot() {
    SetRedDot(ERedDotSingleType::Weapon, ExistsShowRedDot());
}

} // namespace playerdata
