// The card of one piece of equipment, and the two forms that are little more than such cards.
#pragma once

#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

struct EquipmentAttrItemData;

class UIEquipmentDetail : public engine::Component {
    VORLEK_COMPONENT(UIEquipmentDetail, engine::Component);

public:
    // A layout may leave out any of them.
    base::Ref<ui::QualityFontTMP> m_TxtName, m_TxtQuality;
    base::Ref<ui::ItemMono> m_ItemMono;
    base::Ref<engine::Label> m_TxtPhase;
    base::Ref<ui::CommonItemList> m_BaseAttributeList, m_SpecialAttributeList;
    VORLEK_PROPERTIES(m_TxtName, m_ItemMono, m_TxtQuality, m_TxtPhase, m_BaseAttributeList, m_SpecialAttributeList);

    // A worn piece, a piece in the bag, or a kind of piece without lines.
    void ShowByData(const EquipmentPtr& equipment);
    void ShowByData(const ItemPtr& item);
    void ShowByData(const config::EquipmentConfig* row);
    void ClearSpecialInfo();
    // Points the row's arrow against the worn piece, while the compare form is open.
    static void CompareItem(EquipmentAttrItemData& row);

private:
    void ShowPiece(int equipmentId, const server::Params& params);
};

// A piece of the bag beside the one that is worn. The user data is the bag's record, an ItemPtr.
class UIEquipmentCompareForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentCompareForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_LevelUp, m_Btn_Decompose, m_Btn_Replace, (UIEquipmentDetail, LeftEquipmentDetail),
                    (UIEquipmentDetail, RightEquipmentDetail), m_Trans_NothingWorn);
    VORLEK_CLICKS(Btn_LevelUpEvent, Btn_DecomposeEvent, Btn_ReplaceEvent);

    // Null while nothing of the class is worn.
    EquipmentPtr LeftEquipment;

protected:
    void OnOpen(const base::Any& userData) override;

private:
    const config::EquipmentConfig* _rightEquipmentConfig = nullptr;
    ItemPtr _rightItem;
};

// The user data is an equipment id or an EquipmentPtr.
class UIEquipmentDisplayForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentDisplayForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS((UIEquipmentDetail, m_equipmentDetail));

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
