/*
 * Holds the club root and keeps it current: alliance replaces it whole, while methods such as
 * _alliance_member patch one part, some creating an empty root first and others doing nothing
 * without one. Reads go through Club and Standing, which fall back to empty records, so the
 * getters built on them need no null checks. The list of member names is derived from the members
 * and has to be rebuilt whenever they change. The donation and technology checks build on those
 * getters, and their answers drive the red dots.
 */
#include "playerdata/social/AllianceServerData.h"

#include "config/content/AllianceTables.h"
#include "config/content/ItemTables.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"

namespace playerdata {

using namespace server;

namespace {

// The items that stand for the player's club resources: the counters of the club screens show them.
void SendClubAmountEvents() {
    for (const config::ItemConfig* row : Tb().TbItem->DataList())
        if (row->ResourceType == "alliance_params") SendItemAmountEvent(row->ItemId);
}

// The values of RequirementType in the boss award rows: they choose whether the player's own
// damage or the whole club's is measured.
constexpr int kOwnDamage = 1;
constexpr int kClubDamage = 2;

int PurchasedCount(const std::vector<std::vector<int>>& purchases, int goodsId) {
    // Each entry is read as a goods id and a count, and shorter entries are skipped. In [[7, 2],
    // [9, 1]] goods 9 gives 1, and goods 4, being absent, gives 0.
    const auto found =
        std::ranges::find_if(purchases, [&](const auto& pair) { return pair.size() >= 2 && pair[0] == goodsId; });
    return found == purchases.end() ? 0 : (*found)[1];
}

// An empty result keeps a resource that is not handled here apart from a balance of 0.
std::optional<int> Funds(std::string_view resource) {
    if (resource == "money") return Player().money;
    if (resource == "jade") return Player().jade;
    return std::nullopt;
}

} // namespace

void AllianceServerData::alliance(const Json& data) {
    // Null keeps the root held so far, unlike in _alliance, where null clears the club record.
    if (data.is_null()) return;
    _data = FromJson<std::shared_ptr<AllianceRoot>>(data);
    // Both calls follow the assignment because the names, and the amounts that listeners read,
    // come from the new root.
    RefreshAllianceMemberNames();
    SendClubAmountEvents();
}

void AllianceServerData::_alliance(const Json& data) {
    EnsureRoot().Alliance = FromJson<std::shared_ptr<Alliance>>(data);
}

void AllianceServerData::_alliance_member(const Json& data) {
    if (data.is_null()) return;
    EnsureRoot().Members = FromJson<Records<Member>>(data);
    RefreshAllianceMemberNames();
}

void AllianceServerData::_alliance_member_change(const Json& data) {
    // A change list needs members to apply to, so no root is created for it.
    if (!_data) return;
    for (const auto& changed : FromJson<Records<Member>>(data))
        ReplaceBy(_data->Members, &Member::user_id, changed);
    RefreshAllianceMemberNames();
}

void AllianceServerData::_alliance_member_add(const Json& data) {
    if (!_data) return;
    std::ranges::copy(FromJson<Records<Member>>(data), std::back_inserter(_data->Members));
    RefreshAllianceMemberNames();
}

void AllianceServerData::_alliance_member_minus(const Json& data) {
    if (data.is_null() || !_data) return;
    // Only user_id is used from the payload; the other fields need not match the held member.
    const int userId = FromJson<Member>(data).user_id;
    std::erase_if(_data->Members, [&](const auto& member) { return member->user_id == userId; });
    RefreshAllianceMemberNames();
}

void AllianceServerData::_captain_miss(const Json& data) {
    if (!data.is_null() && _data) _data->Captain_Miss = FromJson<bool>(data);
}

void AllianceServerData::_alliance_params(const Json& data) {
    if (data.is_null()) return;
    EnsureRoot().Alliance_Params = FromJson<std::shared_ptr<UserAllianceParams>>(data);
    SendClubAmountEvents();
}

void AllianceServerData::_alliance_business(const Json& data) {
    // Taken only while the list is empty: once it has entries, later payloads are ignored.
    if (_allianceBusinessesData.empty()) _allianceBusinessesData = FromJson<Records<AllianceBusiness>>(data);
}

void AllianceServerData::DataUpdated() {
    Snapshot().allianceRoot = _data;
}

FirstCalculators AllianceServerData::AddFirstCalRedDot() {
    return {{EFirstType::Alliance, {this, &AllianceServerData::CalAllianceRedDot}},
            {EFirstType::AllianceParams, {this, &AllianceServerData::CalAllianceParamsRedDot}}};
}

// Lets one part of the root arrive before the root itself. A root made here has no club record, so
// InClub stays false until _alliance or alliance brings one.
AllianceRoot& AllianceServerData::EnsureRoot() {
    if (!_data) _data = std::make_shared<AllianceRoot>();
    return *_data;
}

const Alliance& AllianceServerData::Club() const {
    // One shared empty record serves all calls made without a club. Callers should not hold on to
    // the returned reference, since a later payload can replace the record behind it.
    static const Alliance none;
    return InClub() ? *_data->Alliance : none;
}

const UserAllianceParams& AllianceServerData::Standing() const {
    static const UserAllianceParams none;
    return GetAllianceParamsData() ? *_data->Alliance_Params : none;
}

std::shared_ptr<Member> AllianceServerData::GetMemeberByName(std::string_view name) const {
    return _data ? FindBy(_data->Members, &Member::user_name, name) : nullptr;
}

// Has to run after each change to the members, or MemberNames goes on returning the old list.
// Clearing first also leaves the list empty when there is no root.
void AllianceServerData::RefreshAllianceMemberNames() {
    _allianceMemberNames.clear();
    if (_data) std::ranges::transform(_data->Members, std::back_inserter(_allianceMemberNames), &Member::user_name);
}

int AllianceServerData::GetAllianceStorePurchased(int configId) const {
    return PurchasedCount(Standing().daily_purchased, configId);
}

int AllianceServerData::GetAllianceStoreWeeklyPurchased(int configId) const {
    return PurchasedCount(Standing().weekly_purchased, configId);
}

int AllianceServerData::GetTechnologyLevel(const std::string& id) const {
    // An unknown id and a valid id with no stored level both give 0.
    if (!Tb().TbAllianceTechnology->IsValidTechnologyId(id)) return 0;
    const int* level = base::FindJsonField<const int>(Standing().technology, id);
    return level ? *level : 0;
}

int AllianceServerData::GetResAmount(std::string_view resId) const {
    return GetFieldValue(resId, 0);
}

int AllianceServerData::GetAllianceParamsAmountById(int itemId) const {
    const auto field = DataUtil::CheckItemIsAllianceParams(itemId);
    return field ? GetResAmount(*field) : 0;
}

int AllianceServerData::GetDonateLimit() {
    return BasicInt(BasicName::ALLIANCE_DAILY_DONATE_TIMES);
}

bool AllianceServerData::IsHaveEnoughProperty(const config::AllianceDonateConfig& row) {
    // An empty optional compares as less than any number, so an unknown resource is never enough,
    // even for an amount of 0.
    return Funds(row.Resource) >= row.Amount;
}

bool AllianceServerData::MayDonate() const {
    // Widened to 64 bits before the addition, so the join time plus the waiting time cannot
    // overflow an int.
    const std::int64_t allowedFrom =
        std::int64_t{Standing().last_join} + BasicInt(BasicName::DONATE_ACTIVATE_AFTER_JOIN);
    return GetAllianceParamsData() && TimeUtils::BeiJingTimeStampSeconds() >= allowedFrom &&
           GetDonateTimes() < GetDonateLimit();
}

bool AllianceServerData::GetTipsOfDonate() const {
    if (!MayDonate()) return false;
    const auto& rows = Tb().TbAllianceDonate->DataList();
    if (rows.empty()) Logger::Error("无法获取俱乐部捐献的配置数据!");
    return std::ranges::any_of(
        rows, [this](const auto* row) { return GetTipsOfDonateByResource(row->Resource, row->Amount); });
}

bool AllianceServerData::GetTipsOfDonateByResource(std::string_view resource, int needAmount) const {
    // An unknown resource counts as a balance of 0 here: it fails a need of 1 but meets a need of
    // 0, unlike in IsHaveEnoughProperty.
    return MayDonate() && Funds(resource).value_or(0) >= needAmount;
}

bool AllianceServerData::GetTipsOfTechnologyById(const std::string& id) const {
    const config::TbAllianceTechnology& table = *Tb().TbAllianceTechnology;
    if (!InClub() || !table.IsValidTechnologyId(id)) return false;
    const int level = GetTechnologyLevel(id);
    if (level >= table.GetMaxLevelByTechnologyId(id)) return false;
    // The row of the current level holds the terms of the next step: at level 3, the row for level
    // 3 gives the cost and requirements of going further.
    const auto* row = table.GetTechnologyByIdAndLevel(id, level);
    if (!row) {
        Logger::Error(base::Format("无法获得仙术配置,Technology Id:{0},level:{1}", id, level));
        return false;
    }
    const auto lagsBehind = [&](const std::string& other) {
        // All other technologies must have reached the required level: if it is 5, one at 4 blocks
        // the upgrade. The technology itself is left out, or it would have to meet its own
        // requirement first.
        return other != id && GetTechnologyLevel(other) < row->RequireOtherTechnologyLevel;
    };
    return std::ranges::none_of(table.GetTechnologyIds(), lagsBehind) &&
           GetAllianceLevel() >= row->AllianceLevelRequirement && GetSpell() >= row->CostAmount1;
}

void AllianceServerData::CalAllianceRedDot() {
    CalAllianceBossRedDot();
    CalAllianceDonateRedDot();
    CalAllianceTechnologyRedDot();
}

// The technology dot is recalculated here as well as in CalAllianceRedDot, because it depends on
// the club's level and also on the player's own spell and technology levels.
void AllianceServerData::CalAllianceParamsRedDot() {
    CalAllianceBossAwardRedDot();
    CalAllianceTechnologyRedDot();
}

void AllianceServerData::CalAllianceBossRedDot() {
    SetRedDot(ERedDotSingleType::AllianceBoss,
              InClub() && Standing().boss_times < BasicInt(BasicName::ALLIANCE_BOSS_TIMES));
}

void AllianceServerData::CalAllianceBossAwardRedDot() {
    const auto isWaiting = [this](const config::AllianceBossConfig* row) {
        // A stage already awarded no longer lights the dot, however high the damage.
        if (Contains(Standing().boss_stage_award, row->Id)) return false;
        return (row->RequirementType == kOwnDamage && GetPrivateBossDamage() >= row->DamageRequirement) ||
               (row->RequirementType == kClubDamage && GetTotalBossDamage() >= row->DamageRequirement);
    };
    SetRedDot(ERedDotSingleType::AllianceBossAward,
              InClub() && std::ranges::any_of(Tb().TbAllianceBoss->DataList(), isWaiting));
}

void AllianceServerData::CalAllianceDonateRedDot() {
    SetRedDot(ERedDotSingleType::AllianceDonate, InClub() && GetTipsOfDonate());
}

void AllianceServerData::CalAllianceTechnologyRedDot() {
    const auto canUpgrade = [this](const std::string& id) { return GetTipsOfTechnologyById(id); };
    SetRedDot(ERedDotSingleType::AllianceTechnology,
              std::ranges::any_of(Tb().TbAllianceTechnology->GetTechnologyIds(), canUpgrade));
}

} // namespace playerdata
