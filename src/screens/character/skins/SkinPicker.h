// What the skin screen and the page of blades have in common: a list of the skins of one type, and the buttons that
// activate, wear and star the selected one. It redraws on the events of those commands.
#pragma once

#include "config/Enums.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class SkinPicker : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(SkinPicker, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_Active, m_Btn_Wear, m_Btn_StarUp, m_Trans_Max, m_Trans_UnActive, m_Btn_ActiveResItem,
                    m_Img_UnActiveCost, m_TxtM_hadShort, m_TxtM_had, m_TxtM_ConfigCount, m_Btn_Active,
                    (ui::UIStarComp, m_UIStarComp));
    VORLEK_CLICKS(Btn_WearEvent, Btn_StarUpEvent, Btn_ActiveEvent);

    int CurSelectAvatarId = 1;

    void OnSelectSkin(int avatarId);
    void ShowView();
    // Null while the player owns nothing of the type.
    std::shared_ptr<playerdata::AvatarTypeServerData> Skins() const;

protected:
    explicit SkinPicker(config::EAvatarType type) : m_AvatarType(type) {}

    void OnRegisterEvent() override;
    virtual void ShowSkin(const config::AvatarConfig& skin, bool isOwned) = 0;
    // Lists `_allSkinIds`, scrolled to the selected one; kKeepScroll redraws the cards where they are.
    static constexpr int kKeepScroll = -1;
    virtual void SpawnItem(int selectedIndex) = 0;

    config::EAvatarType m_AvatarType;
    const config::AvatarConfig* _curSkinConfig = nullptr;
    std::vector<int> _allSkinIds;

private:
    // The buttons and what the player holds of the cost.
    void ShowCostState();
    void ShowActive();
    void ShowUnActive();

    ui::Subscriptions m_amounts;
    // A card that the player picked is in sight already, so the row stays as it is.
    bool _picked = false;
};

// One skin in a picker's list.
class SkinCell : public engine::Component {
    VORLEK_COMPONENT(SkinCell, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_BgImg), (engine::Image, m_IconImg), (ui::UIStarComp, m_StarComp),
                    (engine::Node, m_SelectObj), (engine::Node, m_WearObj), (engine::Node, m_LockObj),
                    (ui::UIButtonSuper, m_BtnSelect));

    void Init(int avatarId, SkinPicker& picker);

protected:
    void OnCreate() override;
    virtual void ShowMarks(int quality, bool canActivate, bool canStarUp) = 0;

private:
    // The red dot, which follows the amount of the skin's material.
    void ShowHeldMarks();

    int _avatarId = 0;
    base::Ref<SkinPicker> m_picker;
    ui::Subscriptions m_amounts;
};

} // namespace screens
