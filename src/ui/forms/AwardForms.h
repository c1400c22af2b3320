// The popups that show what the player has received, or would receive. DataUtil opens them from a server's reply.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/params/AwardData.h"

namespace ui {

// What the reward and the level-up popups share: a panel that grows with its rewards, a scrolling one for when there
// are too many, and an action that runs once when the popup closes.
class RewardPopup : public UIFixBaseForm {
    VORLEK_COMPONENT(RewardPopup, UIFixBaseForm);

public:
    static constexpr int m_FixedItemCount = 16;

    VORLEK_CONTROLS(m_Trans_Ripple, m_Rect_TitleDefault, m_Trans_DynHeight, m_ItemList_DynCommon, m_Trans_FixedHeight,
                    m_ItemList_Common);

protected:
    void OnClose(bool isShutdown, const base::Any& userData) override;

    void ShowRewards(const ItemPairs& rewards);
    void RejectUserData(const std::string& logName);

    base::Action<> m_onClose;
};

// After a run it also offers to double the reward for watching an ad.
class UIAwardForm : public RewardPopup {
    VORLEK_COMPONENT(UIAwardForm, RewardPopup);

public:
    using Data = AwardData;
    using ETitleType = ui::ETitleType;

    VORLEK_CONTROLS(m_Rect_TitleWin, m_Rect_TitleLose, m_Btn_Submit, m_Txtm_submit, m_Btn_Cancel, m_Txtm_cancel);
    VORLEK_CLICKS(Btn_SubmitEvent, Btn_CancelEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowView(const Data& data);
    void ClaimDoubled();
};

class UIUpgradeForm : public RewardPopup {
    VORLEK_COMPONENT(UIUpgradeForm, RewardPopup);

public:
    using Data = UpgradeData;

    VORLEK_CONTROLS(m_TxtM_Level, (engine::Animator, _sgp));

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void OpenEffect();
    void ShowView(const Data& data);
};

// User data: an AwardFloatData. What a reward box holds, floating just above that box.
class UIAwardFloatForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIAwardFloatForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_bg, m_Trans_label, m_ItemList_Award);
    VORLEK_CLICKS(Btn_bgEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnOpenComplete() override;

private:
    // As the layout has it: the most rewards to a line.
    int m_mostColumns = 0;
};

// An award popup with nothing in it.
class UIGetAwardForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIGetAwardForm, UIFixBaseForm);

public:
    VORLEK_CLICKS(Btn_BgEvent);
};

} // namespace ui
