// The hall's main screen: the hero on the ground of the selected chapter, two columns of entries, and the start button
// that leads into a run. It stays open under the other screens for the whole visit. Where the entries lead is written
// in its layout.
#pragma once

#include "base/Json.h"
#include "engine/tween/Tween.h"
#include "ui/form/UIFixBaseForm.h"

namespace battle {
struct MainSceneTerrainUpdateEvent;
}

namespace screens {

class UIMainBattleForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMainBattleForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_Terrain, m_Img_TerrainShadow, m_Group_Main, m_Rect_Left, m_Btn_PopupGift, m_Btn_Vip,
                    m_Btn_DouYinFollow, m_Btn_Invite, m_Rect_Right, m_Btn_ChatRoom, m_Btn_start, m_Img_resCost,
                    m_TxtM_startCost, m_Btn_clickScreen, m_Btn_Fold, m_Trans_FoldFlat, m_Rect_Player, m_Ske_Player,
                    m_Ske_Elf, m_Trans_VipLounge);
    VORLEK_CLICKS(Btn_startEvent, Btn_FoldEvent, Btn_clickScreenEvent);

    // Shows the popup-gift button while there is an offer.
    base::Task<> CheckButtonsShow();
    void OnShowLevelUp();
    void UpdateTerrain(int chapterId);
    // Asks the server for a run, unless one is being started already.
    void WebApiBattle();
    // The hero sets off, and then the chapter selected by that time is requested.
    void EnterBattle();

protected:
    void OnEnable() override;
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnResume() override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    // Nothing is asked of the server for a run that cannot be set up, so that it costs nothing.
    base::Task<> StartIfItCanBeSetUp(base::Owner showing);
    void OnStartRefused(const base::Json& reply);
    void RequestBattle();
    void OnEnterBattleFadeAnimStart();
    void OnEnterBattleFadeAnimEnd();
    void OnMainSceneTerrainUpdate(const battle::MainSceneTerrainUpdateEvent& event);

    base::Vec3 m_Rect_Player_OriginPos, m_Rect_Left_OriginPos, m_Rect_Right_OriginPos;
    bool m_awaitingStart = false;
    bool m_awaitingLevelUp = false;
    engine::Tween m_exit;
};

} // namespace screens
