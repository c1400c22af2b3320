// A gem of the bag beside the sockets that it fits, and the two popups that it leads to.
#pragma once

#include "base/Json.h"
#include "engine/render/Sprite.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

// The user data is the gem's record, an ItemPtr.
class UIGemDetailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGemDetailForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_EquClass, m_TxtM_EquClass, m_TxtM_Count, m_Btn_Lock, m_Img_Lock, m_Btn_Rebuild, m_Btn_Add,
                    (ui::ItemMono, ItemMono), (ui::CommonItemList, EffectItemList),
                    (ui::CommonItemList, GemInfoItemList), (ui::CommonItemList, WeaponList), (engine::Node, ChooseGo),
                    (ui::QualityFontTMP, m_NameFontComp), (ui::QualityFontTMP, m_QualityName));
    VORLEK_CLICKS(Btn_AddEvent, Btn_LockEvent, Btn_RebuildEvent, CloseChooseGo, CoverClose);
    engine::SpritePtr m_LockSprite, m_UnLockSprite;
    VORLEK_PROPERTIES(m_LockSprite, m_UnLockSprite);

    // Given a gem, turns to that one.
    void RefreshData(ItemPtr item = nullptr);
    void SendGemInlaidRequest(int index);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void OnSelectGemInfoItem(int index);
    void OnInlaid();
    void ShowCount();

    ItemPtr _item;
    ui::Subscriptions m_amounts;
};

// Recuts a gem into another kind, and goes on with that one. The user data is the gem's row, a const ItemConfig*.
class UIGemRebuildForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGemRebuildForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Btn_Submit, m_Img_Resource, m_TxtM_ResourceAmount, (ui::ItemMono, ItemMono),
                    (ui::CommonItemList, AttributeItemList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_SubmitEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
    void ShowMaterial();
    void OnRebuilt(const base::Json& data);

    const config::ItemConfig* _itemConfig = nullptr;
    bool _isEnoughResource = false;
    ui::Subscriptions m_amounts;
};

// A weapon's card. The user data is its row, a const WeaponConfig*; anything else shows the blade.
class UIGemEffectWeaponForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGemEffectWeaponForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_bg, m_Rect_bg, m_TxtM_Name, m_Img_Icon, m_TxtM_Des);
    VORLEK_CLICKS(Btn_bgEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
