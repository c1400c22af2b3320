// Monthly cards: bought once, they pay a reward every day until they run out. The form only hosts the page of cards.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens {

// One card, which redraws itself whenever it comes into view.
class MonthlyCardItem : public engine::Component {
    VORLEK_COMPONENT(MonthlyCardItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TextPrice), (ui::CommonItemList, m_AwardItemList), (ui::UIButtonSuper, m_BtnBuy));
    VORLEK_CLICKS(OnBuy, OnGetAward);
    int GiftId = 0;
    // A layout may leave out any of these.
    base::Ref<engine::Node> m_BtnGetAward, m_TextGetAwardedTip, m_AddtimeGO, m_BtnBuyDisable;
    base::Ref<engine::Node> m_animalImage, m_animalImageOpened, m_openedTag;
    base::Ref<engine::Label> m_TextStatus;
    std::vector<base::Ref<engine::Label>> m_DescribeList;
    base::Ref<ui::ItemMono> m_ImmediateGetItem;
    VORLEK_PROPERTIES(GiftId, m_BtnGetAward, m_TextGetAwardedTip, m_AddtimeGO, m_BtnBuyDisable, m_animalImage,
                      m_animalImageOpened, m_openedTag, m_TextStatus, m_DescribeList, m_ImmediateGetItem);

    void RefreshUI();

protected:
    void OnEnable() override { RefreshUI(); }

private:
    bool isVVip() const;
    // Whether a card that runs may be made longer.
    bool CanExtend() const;
};

class MonthlyCardContainer : public engine::Component, public ui::IPaymentTabPrefab {
public:
    void RefreshUI() override {}
};

class UIMonthlyCardForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMonthlyCardForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit);
    VORLEK_CLICKS(Btn_ExitEvent);
};

} // namespace screens
