// The patrol: what it finds in an hour, what it has gathered, and the quick patrols that are left today.
#pragma once

#include "screens/hall/activities/Ticker.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

// Everything a rate tile shows is worked out in the constructor, so a change in the player's idle
// ratio needs new entries, which RefreshUI makes.
struct IdleResItemData {
    IdleResItemData() = default;
    IdleResItemData(int itemId, int amountPerUnit);

    int ItemId = 0;
    std::string IconName;
    // The player's ratio is already included, so don't apply it again when showing this.
    int AwardAmount = 0; // an hour
};

class IdleResItem : public ui::DataItem<IdleResItemData> {
    VORLEK_COMPONENT(IdleResItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, resIcon), (engine::Label, resAmount), (ui::UIButtonSuper, iconBtn));
    VORLEK_CLICKS(ShowDetail);

    void ShowByData() override;
};

class UIPatrolForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIPatrolForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_ItemList_IdleItem, m_TxtM_time, m_TxtM_maxTmp, m_ItemList_Award, m_Btn_Get,
                    m_Trans_RedDotGo, m_Btn_startAD, m_Btn_start, m_TxtM_limit, m_Btn_buy, m_Trans_counttitle,
                    m_Trans_infinitytitle, m_TxtM_count, m_Btn_addCount, m_TxtM_energyCost, (engine::Node, repeatAni));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_GetEvent, Btn_startADEvent, Btn_startEvent, Btn_buyEvent, Btn_addCountEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnRegisterEvent() override;
    void OnOpenComplete() override;
    void OnStartClose() override;

private:
    void RefreshUI();
    // Run by RefreshUI, after the limits below have been read.
    void CheckIsVip();
    void SetAccumlatePatrolTime();

    // Runs from OnOpen to OnClose and calls SetAccumlatePatrolTime.
    Ticker timeId;
    // This and the next are limits, not what is left: CheckIsVip subtracts the used count from
    // them and also shows them after the slash.
    int maxAdsTime = 0;
    int maxFastIdleTime = 0;
    // Passed to PlayAd to say which advertisement to play.
    int idleFastAdsId = 0;
};

} // namespace screens
