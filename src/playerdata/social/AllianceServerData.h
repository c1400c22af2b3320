// The player's club: its record, its members and the player's own standing in it. There is no root until the first
// club key, and a root without a club record means that the player has no club.
#pragma once

#include "server/records/AllianceRecords.h"
#include "server/records/JsonMerge.h"
#include "server/routing/DataBase.h"

namespace config {
struct AllianceDonateConfig;
} // namespace config

namespace playerdata {

class AllianceServerData : public server::DataBase<std::shared_ptr<server::AllianceRoot>>,
                           public server::IRedDotCalculate {
public:
    void alliance(const base::Json& data);
    // Null here means that the player has left the club.
    void _alliance(const base::Json& data);
    void _alliance_member(const base::Json& data);
    void _members(const base::Json& data) { _alliance_member(data); }
    void _alliance_member_change(const base::Json& data);
    void _alliance_member_add(const base::Json& data);
    void _alliance_member_minus(const base::Json& data);
    void _captain_miss(const base::Json& data);
    void _alliance_params(const base::Json& data);
    void _alliance_business(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    std::shared_ptr<server::AllianceRoot> GetAllianceRoot() const { return _data; }
    std::shared_ptr<server::UserAllianceParams> GetAllianceParamsData() const {
        return _data ? _data->Alliance_Params : nullptr;
    }
    std::shared_ptr<server::Member> GetMemeberByName(std::string_view name) const;
    const std::vector<std::string>& MemberNames() const { return _allianceMemberNames; }
    const server::Records<server::AllianceBusiness>& Businesses() const { return _allianceBusinessesData; }
    void RefreshAllianceMemberNames();

    // All 0 without the record they read.
    int GetAllianceLevel() const { return Club().level; }
    int GetTotalBossDamage() const { return Club().boss_damage; }
    int GetPrivateBossDamage() const { return Standing().boss_damage; }
    int GetBusinessTimes() const { return Standing().business_times; }
    int GetDonateTimes() const { return Standing().donate_times; }
    int GetSpell() const { return Standing().spell; }
    int GetAllianceStorePurchased(int configId) const;
    int GetAllianceStoreWeeklyPurchased(int configId) const;
    int GetTechnologyLevel(const std::string& id) const;
    int GetResAmount(std::string_view resId) const;
    int GetAllianceParamsAmountById(int itemId) const;
    template <class V>
    V GetFieldValue(std::string_view fieldName, V defaultValue) const {
        const auto params = GetAllianceParamsData();
        return params ? server::GetFeildValue(params.get(), fieldName, defaultValue) : V{};
    }

    static int GetDonateLimit();
    static bool IsHaveEnoughProperty(const config::AllianceDonateConfig& row);
    // Whether the player could donate, or upgrade that technology, right now.
    bool GetTipsOfDonate() const;
    bool GetTipsOfDonateByResource(std::string_view resource, int needAmount) const;
    bool GetTipsOfTechnologyById(const std::string& id) const;

    void CalAllianceRedDot();
    void CalAllianceParamsRedDot();
    void CalAllianceBossRedDot();
    void CalAllianceBossAwardRedDot();
    void CalAllianceDonateRedDot();
    void CalAllianceTechnologyRedDot();

private:
    bool InClub() const { return _data && _data->Alliance; }
    server::AllianceRoot& EnsureRoot();
    const server::Alliance& Club() const;
    const server::UserAllianceParams& Standing() const;
    bool MayDonate() const;

    std::vector<std::string> _allianceMemberNames;
    server::Records<server::AllianceBusiness> _allianceBusinessesData;
};

} // namespace playerdata
