// Everything bought for real money that pays out over time: first-recharge gifts, monthly cards, battle passes
// ("permits"), funds and popup packs. An offer counts as bought when the block holds an item for it. Passes and funds
// have three tiers ("paid types") of which 0 is the free track.
#pragma once

#include "base/OrderedMap.h"
#include "playerdata/shop/ShopTypes.h"
#include "server/records/ShopRecords.h"
#include "server/reddot/RedDotTypes.h"
#include "server/routing/DataBase.h"
#include "shell/constants/BusinessConstants.h"

#include <map>

namespace config {
struct FirstRechargeConfig;
struct PermitConfig;
} // namespace config

namespace playerdata {

class PaidItemServerData : public server::DataBase<server::Records<server::PaidItem>>, public server::IRedDotCalculate {
public:
    struct PaidItemTypeName {
        static constexpr auto FirstRecharge = "first_recharge";
        static constexpr auto MonthlyGift = "monthly_gift";
        static constexpr auto Permit = "permit";
        static constexpr auto Fund = "fund";
        static constexpr auto PopupBag = "popup_bag";
    };
    enum class MonthlyGiftItemTypeEnum { MonthlyGift = 0, Vip = 1 };
    using MonthlyGiftStatus = shell::BusinessConstants::MonthlyGift::MonthlyGiftStatus;
    using PaidItems = server::Records<server::PaidItem>;
    using DayRows = std::vector<const config::FirstRechargeConfig*>;

    PaidItems FirstRechargePaidItems;
    std::map<int, std::shared_ptr<server::PaidItem>> FirstRechargeIdDic;

    void paid_item(const base::Json& data);
    void _paid_item(const base::Json& data);
    server::FirstCalculators AddFirstCalRedDot() override;
    server::SecondCalculators AddSecondCalRedDot() override;
    void OnCalPaidItemRedDot();

    // Each replaces the items of one kind and indexes them.
    void DispatchData_FirstRecharge(PaidItems items);
    void DispatchData_MonthlyGift(PaidItems items);
    void DispatchData_Permit(PaidItems items);
    void DispatchData_Fund(PaidItems items);
    void DispatchData_PopupBag(PaidItems items);

    bool GetIsPurchased_FirstRecharge(int firstRechargeId) const {
        return FirstRechargeIdDic.contains(firstRechargeId);
    }
    // 1 on the day of the purchase; 0 when not bought.
    int GetCurrentDay_FirstRecharge(int firstRechargeId) const;
    DayRows GetCanGetAwardList_FirstRecharge(int firstRechargeId) const;
    DayRows GetRemainingAwardList_FirstRecharge(int firstRechargeId) const;
    bool GetIsGetAward_FirstRecharge(int firstRechargeConfigId) const;
    // The days that are due and unclaimed, and those still to come.
    std::pair<DayRows, DayRows> CaculateCanGetAwardListAndRemainingAwardList(int firstRechargeId) const;
    bool CaculateRedDot_FirstRecharge(int firstRechargeId) const;

    std::shared_ptr<server::PaidItem> GetMonthlyGiftData(int giftId) const;
    MonthlyGiftStatus GetMonthlyGiftStatus(int giftId) const;
    static MonthlyGiftStatus GetMonlyCardReceiveStatus(const std::shared_ptr<server::PaidItem>& paidItem);
    // Whole days; -1 for no card or an expired one.
    static int GetLeftTime(const std::shared_ptr<server::PaidItem>& paidItem);
    static shell::BusinessConstants::MonthlyGift::GiftIdType GetMontlyCardIdType(int giftId);
    bool CaculateRedDot_MonthlyGift() const;
    bool CaculateRedDot_FreeMonthlyGift() const;
    bool CaculatePermanentMonthlyGift() const;
    bool CaculateRedDot_OneThreeSixMonthGift() const;

    bool GetIsPurchased_Permit(int permitId, int paidType) const;
    int GetPermitStep(int permitId) const;
    int GetMaxCanBuyExp_Permit(int permitId) const;
    int GetPermitStepByAddExp(int permitId, int addExp) const;
    // What reaching `step` from the present one would bring on the tiers held.
    server::AwardList GetAwardListByFundIdAndStep_Permit(int permitId, int step) const;
    static server::AwardList GetAwardListForSinglePermit(const config::PermitConfig* row);
    // The experience gathered, and that needed for the next step.
    std::pair<int, int> GetProgress_Permit(int permitId) const;
    // A tier that is not bought has nothing to claim, so it counts as done. The same holds for funds.
    bool GetIsAwardDone_Permit(int permitId, int paidType, int step) const;
    bool CaculateRedDot_Permit(int permitId) const;

    bool GetIsPurchased_Fund(int fundId, int paidType) const;
    int GetFundStep(int fundId) const;
    static int GetFundStepByChapter(int fundId);
    static int GetFundStepByLevel(int fundId);
    bool GetIsAwardDone_Fund(int fundId, int paidType, int step) const;
    bool GetIsFinished_Fund(int fundId) const;
    int GetNextFundId(int fundId) const;
    // The current fund of each chain.
    std::vector<int> GetShowingFundIds() const;
    static server::ERedDotSingleType GetRedDotSingleType(int fundId);
    bool CaculateRedDot_Fund(int fundId) const;
    void OnCalFundRedDots();

    bool GetIsPurchased_PopupBag(int itemId) const { return _popupItemIdDic.contains(itemId); }

private:
    // The items of passes or of funds, by offer and tier.
    class TierIndex {
    public:
        TierIndex() = default;
        explicit TierIndex(const PaidItems& items);
        bool Holds(int offerId) const { return m_tiers.contains(offerId); }
        std::shared_ptr<server::PaidItem> Find(int offerId, int paidType) const;
        bool IsAwardDone(int offerId, int paidType, int step) const;
        bool HasAwardWaiting(int offerId, int step) const;

    private:
        std::map<int, std::map<int, std::shared_ptr<server::PaidItem>>> m_tiers;
    };

    void RebuildTypeDataDic();
    void DispatchData();
    void SetFirstRechargeData();
    void SetMonthlyGiftData();
    void SetPermitData();
    void SetFundData();
    void SetPopupBagData();
    void CalFirstRechargeRedDots();
    void CalMonthlyGiftRedDots();
    void CalPermitRedDots();
    bool IsCardWaiting(int giftId) const { return GetMonthlyGiftStatus(giftId) == MonthlyGiftStatus::HasBuyed; }

    base::OrderedMap<std::string, PaidItems> typeDataDic;
    std::vector<std::string> incrementItemTypeList; // the kinds changed since the last red-dot pass
    std::map<int, DayRows> _firstRechargeCanGetAwardDic;
    std::map<int, DayRows> _firstRechargeRemainingAwardDic;
    PaidItems _fundPaidItems;
    TierIndex _fundFunIdAndPaidTypeDic;
    std::map<int, int> _fundPreFundIdDic;
    PaidItems _monthlyGiftPaidItems;
    std::map<int, std::shared_ptr<server::PaidItem>> _monthlyGiftIdDic;
    PaidItems _permitPaidItems;
    TierIndex _permitFunIdAndPaidTypeDic;
    PaidItems _popupBagPaidItems;
    std::map<int, std::shared_ptr<server::PaidItem>> _popupItemIdDic;
};

} // namespace playerdata
