// The two strips that go with every full-screen form of the hall: the player and the counters above, the tabs below.
// Nobody opens it by hand: each Panel form that comes to the front has it opened or refocused with its own id, and
// TopBarRule.h says what then shows.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

// A tab of the bottom bar.
class BottomItem : public engine::Component {
    VORLEK_COMPONENT(BottomItem, engine::Component);

public:
    ui::EUIFormId m_EUISubFormId{};
    // If set, it decides what a tap opens.
    std::string m_eUIFormIdName;
    VORLEK_PROPERTIES(m_EUISubFormId, m_eUIFormIdName);
    VORLEK_CONTROLS((ui::UIButtonSuper, m_OpenBtn), (engine::Image, m_SelectedImage));

    ui::EUIFormId EUIFormId() const { return m_EUISubFormId; }
    void OnClickOpenBtn();
    void RefreshSelectedState(ui::EUIFormId selected);

protected:
    void OnCreate() override;

private:
    // The red dot sits on the tab's corner, and moves out to the raised button's corner while the tab is selected.
    engine::Node* _redDot = nullptr;
    base::Vec2 _redDotRest;
};

class UITopBarForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UITopBarForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_Top, m_Trans_Head, m_Img_headBg, m_Img_head, m_TxtM_Name, m_Slider_lv, m_TxtM_lv,
                    m_TxtM_progress, m_Trans_Res, m_ItemList_Common, m_Trans_Bottom);
    // The tabs that the gem guide and the elf guide point at.
    base::Ref<engine::Node> EquipmentTrans, SpiritTrans;
    VORLEK_PROPERTIES(EquipmentTrans, SpiritTrans);

    // The bar follows the Panel forms from the one call to the other.
    static void SetTopBarAction();
    static void ClearTopBarAction();
    // Does nothing while the bar is closed, or for a form of another group.
    static void SetSelectedInBottom(ui::EUIFormId form);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnRefocus(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void SetUserData(const base::Any& userData);
    void SetRuleType();
    void ShowUser();
    void SpawnResItems(const std::vector<int>& itemIds);
    void OnRefreshName();
    void OnRefreshLevelAndExp();
    void OnEnterBattleFadeAnimStart();
    void OnEnterBattleFadeAnimEnd();

    base::Vec3 m_Trans_Top_OriginPos, m_Trans_Bottom_OriginPos;
    ui::EUIFormId _cuEuiFormId{};
    std::map<ui::EUIFormId, base::Ref<BottomItem>> _bottomItemsDic;
};

} // namespace screens
