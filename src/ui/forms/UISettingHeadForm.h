// The picker of the player's head and its frame. Tapping one that the player owns wears it.
#pragma once

#include "config/Enums.h"
#include "engine/render/Sprite.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace ui {

struct HeadItemData {
    int IconId = 0;
    config::EAvatarType EAvatarType{};
    bool IsGet = false;
    // The head that was worn when the list was built.
    int SelfSkinId = 0;
};

class HeadItem : public DataItem<HeadItemData> {
    VORLEK_COMPONENT(HeadItem, CommonItem);

public:
    // Drawn round the heads of the list.
    static constexpr int _defaultHeadFrame = 101;

    VORLEK_CONTROLS((engine::Image, _icon), (engine::Image, _iconFrame), (engine::Node, _lockCover));

    void ShowByData() override { ShowUI(); }
    void ShowUI();
    void Select(bool selected) override;
};

class UISettingHeadForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UISettingHeadForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_iconName, m_Img_head, m_Img_headbg, m_Btn_HeadIconSelect,
                    m_Trans_selectedheadIcon, m_Btn_HeadFrameSelect, m_Trans_selectedheadframe, m_ItemList_HeadIcon);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_HeadIconSelectEvent, Btn_HeadFrameSelectEvent);
    engine::SpritePtr _tabSelectSprite, _tabUnSelectSprite;
    VORLEK_PROPERTIES(_tabSelectSprite, _tabUnSelectSprite);

    // Shows what is worn; the list stays.
    void Refresh();

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void RefreshIconList(config::EAvatarType type);
    void OnSelectTabEffect(config::EAvatarType type);
};

} // namespace ui
