// The stamina store: top-ups for diamonds or an ad, the way to the canteen, and the top-ups missed on earlier days.
// Its layout says which rows there are.
#pragma once

#include "base/Fields.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

// IsAds is all that sets the two kinds of row apart; amounts, prices and limits are looked up by
// the item.
struct BuyStrengthItemData {
    bool IsAds = false;
    VORLEK_FIELDS(IsAds)
};

// A top-up row. It has no click handler of its own, because being selected is what buys.
class BuyStrengthItem : public ui::DataItem<BuyStrengthItemData> {
    VORLEK_COMPONENT(BuyStrengthItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, titleText), (engine::Label, remainTimesText), (engine::Label, costText),
                    (engine::Node, costImage), (engine::Node, freeShow), (engine::Node, payShow),
                    (engine::Node, nopayShow));

    void ShowByData() override;
    void Select(bool selected) override;

protected:
    // Loads the figures below, which are 0 until it has run.
    void OnCreate() override;

private:
    // For the paid top-up: the stamina it gives, its price and the limit of purchases.
    int strengthAmount = 0, strengthPrice = 0, maxJadeStrength = 0;
    // For the ad top-up: the ad to play, the limit of views and the stamina it gives.
    int energyPurchaseAdId = 0, energyPurchaseAdTimes = 0, energyPurchaseAdAmount = 0;
};

// IsCanTeen chooses which Init method fills in the rest.
struct GetStrengthItemData {
    bool IsCanTeen = false;
    VORLEK_FIELDS(IsCanTeen)

    // Filled when the row is shown.
    std::string Title, StoreTimes;
    // Empty until an Init method sets it, and OnGo calls it without a check.
    base::Action<> BtnAction;
    // Set by InitForBuyStrength alone; a canteen row leaves them at 0.
    int itemId = 0, consumeItemId = 0, energyCostPrice = 0, jadeStrengthAmount = 0;

    void InitForCanteen();
    void InitForBuyStrength();
};

// Has a part for the canteen and a part for missed stamina, and shows one of them.
class GetStrengthItem : public ui::DataItem<GetStrengthItemData> {
    VORLEK_COMPONENT(GetStrengthItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, titleText), (engine::Label, titleTimes), (ui::UIButtonSuper, buttonGo),
                    (engine::Label, costText), m_Trans_Canteen, m_Trans_Missed);
    VORLEK_CLICKS(OnGo);

    void ShowByData() override;
};

class UIStrengthStoreForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIStrengthStoreForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_ItemList_BuyStrength, m_ItemList_GetStrength);
    VORLEK_CLICKS(Btn_CloseEvent);
    // Refresh passes both vectors on as they are, so the number and order of the rows are decided
    // here and not in code.
    std::vector<BuyStrengthItemData> buyStrengthItemDataList;
    std::vector<GetStrengthItemData> getStrengthItemDataList;
    VORLEK_PROPERTIES(buyStrengthItemDataList, getStrengthItemDataList);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void Refresh();
};

} // namespace screens
