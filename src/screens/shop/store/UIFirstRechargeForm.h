// The welcome packs. Each tier is bought once and then pays out on several days running, a day at a time. The dearer
// tiers are offered only after the first has been bought.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct FirstRechargeConfig;
struct StoreConfig;
} // namespace config

namespace screens {

// A tier, as it stood when the screen was last refreshed.
struct UIFirstRechargePriceItemData {
    int FirstRechargeId = 0;
    std::vector<const config::FirstRechargeConfig*> FirstRechargeConfigs;
    // Null if the tier has no product.
    const config::StoreConfig* StoreConfig = nullptr;
    int Price = 0;
    bool IsPurchased = false;
    bool IsHasNextDayAward = false;
    bool IsShowRedDot = false;
    int CurrentDay = 0;

    static UIFirstRechargePriceItemData Create(int firstRechargeId);
    std::string PriceStr() const;
    // The first day that can be claimed, or null.
    const config::FirstRechargeConfig* GetReadyToGetAwardConfig() const;
};

struct UIFirstRechargeItemData {
    const config::FirstRechargeConfig* FirstRechargeConfig = nullptr;
    int CurrentDay = 0;

    bool GetIsGetAward() const;
    bool GetIsActive() const;
};

class UIFirstRechargePriceItem : public ui::DataItem<UIFirstRechargePriceItemData> {
    VORLEK_COMPONENT(UIFirstRechargePriceItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, TxtPrice), (engine::Image, BgImage), (engine::Node, RedDotGo));
    engine::SpritePtr CommonSprite, SelectSprite;
    std::string m_CommmonTextMat, m_SelectTextMat;
    VORLEK_PROPERTIES(CommonSprite, SelectSprite, m_CommmonTextMat, m_SelectTextMat);

    void ShowByData() override;
    void Select(bool selected) override;
};

class UIFirstRechargeItem : public ui::DataItem<UIFirstRechargeItemData> {
    VORLEK_COMPONENT(UIFirstRechargeItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, TxtTitle), (engine::Node, m_ActiveGo), (ui::CommonItemList, AwardItemList));

    void ShowByData() override;
};

class UIFirstRechargeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIFirstRechargeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Btn_Buy, m_TxtM_Price, m_Btn_GetAward, m_TxtM_Tip, m_Img_Title,
                    (ui::CommonItemList, PriceItemList), (ui::CommonItemList, ContentItemList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_BuyEvent, Btn_GetAwardEvent);
    // One for each tier.
    std::vector<engine::SpritePtr> TitleSprites;
    VORLEK_PROPERTIES(TitleSprites);

    void RefreshUI();

protected:
    void OnResume() override;

private:
    void onSelect(int index);
    void RefreshContentList(const UIFirstRechargePriceItemData& tier);

    std::vector<UIFirstRechargePriceItemData> _priceDataList;
    UIFirstRechargePriceItemData _selectedPriceItemData;
    const config::FirstRechargeConfig* _canGetAwardFirstRecharge = nullptr;
    int _selectPriceIndex = 0;
};

} // namespace screens
