/*
 * Decides whether a paid store product has reached the player's local state. The constructor
 * records the values that the purchase should change, and IsSynced later reads the same values
 * from the live server blocks and compares. Which value counts depends on the kind of product: a
 * purchased flag, a purchase counter, the monthly card's fields or an item amount. The object must
 * therefore be built before the payment.
 */
#include "shell/data/RechargeStoreSyncState.h"

#include "base/Format.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "playerdata/shop/RechargeServerData.h"
#include "playerdata/shop/RmbGiftServerData.h"
#include "server/routing/ItemServerData.h"

namespace shell::DataUtil {
namespace {

using config::StoreConfig;
using server::Block;

const playerdata::PaidItemServerData& PaidItems() {
    return Block<playerdata::PaidItemServerData>();
}

bool IsMonthlyCard(const StoreConfig& row) {
    return row.Type == "monthly_gift" || row.Type == "vvip";
}

// A row of another type still counts as a limited pack if it has an OnSaleId, so IsSynced tests
// the more specific types first.
bool IsLimitedPack(const StoreConfig& row) {
    return row.Type == "on_sale" || row.OnSaleId > 0;
}

bool IsRmbGiftPurchased(int onSaleId) {
    return onSaleId > 0 && Block<playerdata::RmbGiftServerData>().Purchased(onSaleId);
}

// The order of the tests matters: a FirstRechargeId decides before the type does. Rows that match
// no type fall through to the gift record, which is false for an OnSaleId of 0.
bool IsPurchased(const StoreConfig& row) {
    if (row.FirstRechargeId > 0) return PaidItems().GetIsPurchased_FirstRecharge(row.FirstRechargeId);
    if (row.Type == "fund") return PaidItems().GetIsPurchased_Fund(row.FundId, row.PaidType);
    if (row.Type == "permit") return PaidItems().GetIsPurchased_Permit(row.FundId, row.PaidType);
    if (IsMonthlyCard(row)) return PaidItems().GetMonthlyGiftData(row.FundId) != nullptr;
    if (row.Type == "popup_bag") return PaidItems().GetIsPurchased_PopupBag(row.Id);
    return IsRmbGiftPurchased(row.OnSaleId);
}

// False as well while the recharge data has not been read, so no bonus is then expected.
bool IsFirstRechargeAvailable(int storeId) {
    const auto& block = Block<playerdata::RechargeServerData>();
    return block.ReadData() && block.FirstRecharge(storeId);
}

// No record, or no OnSaleId, reads as 0 purchases, so a first purchase shows as a rise from 0 to
// 1.
int GetOnSalePurchaseTimes(int onSaleId) {
    const auto record = Block<playerdata::OnSaleServerData>().GetOnSale(onSaleId).Value();
    return onSaleId > 0 && record ? record->purchase_times : 0;
}

// Whatever a renewal of the card changes.
std::string GetPaidItemSnapshot(const StoreConfig& row) {
    const auto card = IsMonthlyCard(row) ? PaidItems().GetMonthlyGiftData(row.FundId) : nullptr;
    if (!card) return {};
    return base::Format("{0}|{1}|{2}|{3}|{4}", card->purchase_date, card->expire_date, card->level, card->exp,
                        card->awardDoneStep());
}

int GetItemAmount(int itemId) {
    return itemId > 0 ? Block<server::ItemServerData>().GetItemAmountById(itemId) : 0;
}

// An ItemAmount1 of 60 with an ItemId1FirstExpand of 60 gives 120 with the bonus and 60 without. 0
// means that there is no item to wait for. The sum is made in 64 bits so that two large amounts
// cannot overflow an int.
std::int64_t GetExpectedRechargeAwardAmount(const StoreConfig& row, bool withBonus) {
    if (row.ItemId1 <= 0 || row.ItemAmount1 <= 0) return 0;
    return std::int64_t{row.ItemAmount1} + (withBonus ? std::max(row.ItemId1FirstExpand, 0) : 0);
}

} // namespace

RechargeStoreSyncState::RechargeStoreSyncState(int storeId)
    : _storeConfig(config::Tb().TbStore->GetOrDefault(storeId)) {
    if (!_storeConfig) return;
    const StoreConfig& row = *_storeConfig;
    _wasPurchased = IsPurchased(row);
    _wasFirstRechargeAvailable = IsFirstRechargeAvailable(row.Id);
    _purchaseTimes = GetOnSalePurchaseTimes(row.OnSaleId);
    _paidItemSnapshot = GetPaidItemSnapshot(row);
    _rechargeAwardItemAmountBefore = GetItemAmount(row.ItemId1);
    // Uses the availability read above, so that line has to come first: after the payment the
    // bonus may already be marked as used.
    _expectedRechargeAwardAmount = GetExpectedRechargeAwardAmount(row, _wasFirstRechargeAvailable);
}

// The first rule that fits decides, so the order of the tests is part of the result.
bool RechargeStoreSyncState::IsSynced() const {
    if (!_storeConfig) return true;
    const StoreConfig& row = *_storeConfig;
    const bool isRecharge = row.Type == "recharge";

    // A row that was already purchased skips this rule and is judged by its type below, as its
    // flag can no longer change.
    if (row.FirstRechargeId > 0 && !_wasPurchased) return IsPurchased(row) && (!isRecharge || IsRechargeAwardSynced());
    if (row.Type == "fund" || row.Type == "permit" || row.Type == "popup_bag") return _wasPurchased || IsPurchased(row);
    // A first card is seen by its appearing, a renewal by any change in the snapshot, such as a
    // later expire_date.
    if (IsMonthlyCard(row)) return _wasPurchased ? GetPaidItemSnapshot(row) != _paidItemSnapshot : IsPurchased(row);
    // Either sign is enough: the gift's flag turning true, or the purchase counter rising above
    // its old value.
    if (IsLimitedPack(row))
        return (!_wasPurchased && IsPurchased(row)) || GetOnSalePurchaseTimes(row.OnSaleId) > _purchaseTimes;
    // If the first-recharge bonus was open before, it must have closed, and the items must have
    // arrived too.
    if (isRecharge) return !(_wasFirstRechargeAvailable && IsFirstRechargeAvailable(row.Id)) && IsRechargeAwardSynced();
    return true;
}

// With 100 items before and 120 expected, this holds from 220 on. More than that also passes, as
// other income may arrive in between.
bool RechargeStoreSyncState::IsRechargeAwardSynced() const {
    return _expectedRechargeAwardAmount <= 0 ||
           GetItemAmount(_storeConfig->ItemId1) >= _rechargeAwardItemAmountBefore + _expectedRechargeAwardAmount;
}

} // namespace shell::DataUtil
