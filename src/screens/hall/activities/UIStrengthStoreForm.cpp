/*
 * Draws the stamina store and sends its purchases. The form passes the rows of its two properties
 * to two lists, and each row works out its texts when it is drawn, from the Basic values and the
 * player's records. A BuyStrengthItem buys by being selected, at once or through an ad, and gives
 * its own ShowByData to the award callback. A GetStrengthItem runs the action that its data
 * prepared, leading to the canteen or to a purchase dialog. The form refreshes both lists on
 * PurchaseCompensateEnergy.
 */
#include "screens/hall/activities/UIStrengthStoreForm.h"

#include "config/content/ItemTables.h"
#include "playerdata/progress/IdleServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "screens/hall/activities/Support.h"

namespace screens {
namespace {

using namespace support;

constexpr auto kStored = "Stored Purchase Count: {0}/{1}";

// Dereferences the record without a check, so it has to be there before a row is drawn.
const server::Idle& IdleRecord() {
    return *Block<playerdata::IdleServerData>().ReadData();
}

} // namespace

// These values are read once, when the row is created, and both ShowByData and Select rely on
// them.
void BuyStrengthItem::OnCreate() {
    strengthAmount = Basic(BasicName::JADE_STRENGTH_AMOUNT);
    strengthPrice = Basic(BasicName::STRENGTH_JADE_PRICE);
    maxJadeStrength = Basic(BasicName::MAX_JADE_STRENGTH);
    energyPurchaseAdId = Basic(BasicName::ENERGY_PURCHASE_ADVERTISEMENT_ID);
    energyPurchaseAdTimes = Basic(BasicName::ENERGY_PURCHASE_ADVERTISEMENT_TIMES);
    energyPurchaseAdAmount = Basic(BasicName::ADVERTISEMENT_STRENGTH_AMOUNT);
}

void BuyStrengthItem::ShowByData() {
    const bool isAds = _data.IsAds;
    // The limit less the times used: a limit of 5 with 2 used leaves 3. At 0 or below, nopayShow
    // appears.
    const int left =
        isAds ? energyPurchaseAdTimes - Block<playerdata::AdvertisementServerData>().GetAdTimes(energyPurchaseAdId)
              : maxJadeStrength - IdleRecord().purchase_times;
    SetShown(payShow, !isAds);
    SetShown(freeShow, isAds);
    SetShown(nopayShow, left <= 0);
    SetText(costText, strengthPrice);
    SetText(titleText, Format("Stamina*{0}", isAds ? energyPurchaseAdAmount : strengthAmount));
    // Uses beyond the limit make the difference negative, so the text stops at 0.
    SetText(remainTimesText, Format("Remaining Attempts: {0}", std::max(0, left)));
}

// Selecting the row is the purchase itself. Deselecting must return early, or leaving the row
// would buy again.
void BuyStrengthItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (!selected) return;
    // Captures by value, since PlayAd may run it after this method has returned.
    const auto buy = [isAds = _data.IsAds, bought = ShowAward({this, &BuyStrengthItem::ShowByData})] {
        Api().purchase_energy(isAds, bought);
    };
    _data.IsAds ? PlayAd(energyPurchaseAdId, buy) : buy();
}

void GetStrengthItemData::InitForCanteen() {
    Title = "Obtain Canteen Food";
    StoreTimes = Format(kStored, std::ssize(IdleRecord().canteen_meal), Basic(BasicName::MEAL_MAX_AMOUNT));
    // The store closes only if opening the canteen gave a result other than 0. Otherwise the
    // player stays here.
    BtnAction = [] {
        // The way may have closed the store already, to lead to the hall.
        if (DataUtil::OpenUIByFunction(base::EnumDescription(shell::EFunctionShowFunc::Canteen)) != 0 &&
            ui::UIExtension::HasUIForm(EUIFormId::UIStrengthStoreForm))
            ui::UIExtension::CloseUI(EUIFormId::UIStrengthStoreForm);
    };
}

void GetStrengthItemData::InitForBuyStrength() {
    itemId = kEnergy;
    consumeItemId = kJade;
    energyCostPrice = Basic(BasicName::STRENGTH_JADE_PRICE);
    jadeStrengthAmount = Basic(BasicName::JADE_STRENGTH_AMOUNT);
    const int stored = IdleRecord().saved_purchase_times;
    Title = "Purchase Missed Stamina";
    StoreTimes = Format(kStored, stored, Basic(BasicName::MAX_SAVED_JADE_STRENGTH));
    // Holds copies and no pointer to this data, so it stays usable if the row's data is copied or
    // moved. The stored count is the one at drawing time, and the next Refresh makes a new action
    // with a new count.
    BtnAction = [stored, item = itemId, currency = consumeItemId, price = energyCostPrice,
                 description = Format("Stamina x{0}", jadeStrengthAmount)] {
        const auto buy = [](int count) { Api().purchase_compensate_energy(count, ShowAward()); };
        ui::UIExtension::OpenSelectItemDialog(stored, item, currency, price, buy, description, false,
                                              Tb().TbItem->Get(item).Icon, "Purchase Stamina");
    };
}

// One of the Init methods has to run before the texts are set, because Title, StoreTimes and
// BtnAction are empty until then.
void GetStrengthItem::ShowByData() {
    _data.IsCanTeen ? _data.InitForCanteen() : _data.InitForBuyStrength();
    SetShown(m_Trans_Canteen, _data.IsCanTeen);
    SetShown(m_Trans_Missed, !_data.IsCanTeen);
    SetText(costText, Basic(BasicName::STRENGTH_JADE_PRICE));
    SetText(titleText, _data.Title);
    SetText(titleTimes, _data.StoreTimes);
}

void GetStrengthItem::OnGo() {
    _data.BtnAction();
}

void UIStrengthStoreForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

// A purchase of missed stamina changes the stored count, which is baked into both the text and the
// button's action, so the rows are shown again.
void UIStrengthStoreForm::OnRegisterEvent() {
    Listen(EFirstType::PurchaseCompensateEnergy, {this, &UIStrengthStoreForm::Refresh});
}

void UIStrengthStoreForm::Refresh() {
    m_ItemList_BuyStrength->Show(buyStrengthItemDataList);
    m_ItemList_GetStrength->Show(getStrengthItemDataList);
}

void UIStrengthStoreForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
