// A worn piece, the player's or another's, with one tab for its gems and one for its attributes.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/character/equipment/UIEquipmentDetail.h"
#include "ui/list/CommonItem.h"

namespace screens {

// One tab head. ShowTab calls SetActive on both heads, so that exactly one of them is lit.
class UIEquipmentDetailTabComp : public engine::Component {
    VORLEK_COMPONENT(UIEquipmentDetailTabComp, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_Bg), (engine::Node, m_Arrow));
    engine::SpritePtr m_NormalSprite, m_SelectSprite;
    VORLEK_PROPERTIES(m_NormalSprite, m_SelectSprite);

    void SetActive(bool isActive);
};

// A socket as the gem list draws it, filled by RefreshGems. The action leads back to the form, so
// the item itself sends no request.
struct EquipmentGemItemData {
    // 0, and no row, for an empty socket.
    int GemItemId = 0;
    // Also null when the id has no row in the item table, and then OnUninstall does nothing.
    const config::ItemConfig* GemItemConfig = nullptr;
    // Given the equipment class and the socket.
    base::Action<int, int> OnUninstallGem;
    bool IsSelf = false;
};

// Shows one of two containers, for a set gem or an empty socket, and offers removal on the
// player's own piece.
class EquipmentGemItem : public ui::DataItem<EquipmentGemItemData> {
    VORLEK_COMPONENT(EquipmentGemItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_ItemMono, m_ItemList, (engine::Node, m_ContentContainer), (engine::Node, m_EmptyContainer),
                    (engine::Node, m_BtnUninstall));
    VORLEK_CLICKS(OnUninstall);

    void ShowByData() override;
};

class UIEquipmentDetailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentDetailForm, ui::UIFixBaseForm);

public:
    // The user data, by value.
    struct EquipmentDetailFormParam {
        bool IsSelf = true;
        // A caller fills both pointers: OnOpen closes the form when either is null.
        EquipmentPtr Equipment;
        EquipmentCellPtr EquipmentCell;
    };
    enum class ActiveTab { Gem, Equipment };

    VORLEK_CONTROLS(m_TxtM_Level, m_TxtM_Phase, m_Btn_Gem, m_Btn_Equipment, m_Btn_Strengthren,
                    (ui::QualityFontTMP, m_QualityFontComp), m_ItemMono, (UIEquipmentDetailTabComp, m_TabGem),
                    (UIEquipmentDetailTabComp, m_TabEquipment), (engine::Node, m_GemContainer),
                    (engine::Node, m_EquipmentContainer), (ui::CommonItemList, m_GemItemList),
                    (UIEquipmentDetail, m_EquipmentDetailComp));
    VORLEK_CLICKS(Btn_GemEvent, Btn_EquipmentEvent, Btn_StrengthrenEvent);

    void OnUninstallGem(int equipmentClass, int index);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void RefreshBasicInfo();
    void ShowTab(ActiveTab tab);
    void RefreshGems();

    EquipmentPtr _equipment;
    // Not null after the checks in OnOpen, but RefreshGems may replace it with null for the
    // player's own piece, so it is tested there before use.
    EquipmentCellPtr _equipmentCell;
    // OnOpen does not reset it, so the same object opens again on the tab last chosen.
    ActiveTab _activeTab = ActiveTab::Gem;
    bool _isSelf = true;
};

} // namespace screens
