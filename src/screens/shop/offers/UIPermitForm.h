// The passes ("permits"): a month of levels, with rewards on a free track and two paid ones, and the dialog that sells
// experience for diamonds.
#pragma once

#include "screens/shop/offers/TrackContainer.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {

class PermitContainer : public TrackContainer {
    VORLEK_COMPONENT(PermitContainer, TrackContainer);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtLeftTime), (engine::Label, m_TxtLevel), (engine::Label, m_TxtProgress),
                    (engine::Node, m_LockPaidType1Go), (engine::Node, m_LockPaidType2Go),
                    (engine::Slider, m_ProgressSlider), (engine::Node, m_RedDot));
    VORLEK_CLICKS(OnBatchGetAward, OnPuchaseLavel);

    void RefreshUI() override;
};

class UIPermitForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIPermitForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, m_tab));
    VORLEK_CLICKS(Btn_ExitEvent);

    void RefreshContent() { m_tab->RefreshCurrentPrefabContainer(); }
};

// Its user data is the pass's id, an int.
class UIPermitPurchaseLevelForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIPermitPurchaseLevelForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_Title, m_Btn_Reduce, m_Btn_Add, m_Btn_Max, m_TxtM_Tip, m_Btn_Submit,
                    m_Img_Resource, m_TxtM_ResourceAmount, (engine::Slider, m_Slider), (engine::Label, m_TxtTip),
                    (engine::Label, m_TxtBuyBtn), (ui::CommonItemList, m_AwardItemList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_ReduceEvent, Btn_AddEvent, Btn_MaxEvent, Btn_SubmitEvent, OnSliderChange);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    static constexpr int _unitAmount = 100; // experience for one notch of the slider

    void Refresh();
    int Units() const;

    int _fundId = 0;
    int _unitPrice = 0;
    int _currentShowLevel = -1;
    bool _isEnoughBuy = false;
};

} // namespace screens
