// A member's card, opened with a server::Member. An officer who ranks higher can appoint or remove the member here.
#pragma once

#include "server/records/AllianceRecords.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
// Declared only by name, because this header just keeps pointers to it. A source that reads the
// position's columns has to include the table header.
struct AlliancePositionConfig;
}

namespace screens {

// One row of the position list. The raw pointer does not own the config row, so that row must
// outlive the list's data.
struct AlliancePositionItemData {
    const config::AlliancePositionConfig* Config = nullptr;
};

class AlliancePositionItem : public ui::DataItem<AlliancePositionItemData> {
    VORLEK_COMPONENT(AlliancePositionItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _positionName), (engine::Node, _goSpr));
    base::Color _selectedColor{1, 0.8784f, 0.287f, 1};
    VORLEK_PROPERTIES(_selectedColor);

    void ShowByData() override;
    void Select(bool selected) override;
};

class UIAllianceMemberForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAllianceMemberForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_icon, m_TxtM_nametext, m_TxtM_positiontext, m_TxtM_levetext, m_TxtM_grade, m_Trans_Notmanager,
                    m_TxtM_NotManager, m_Trans_manager, m_TxtM_PositionNotice, m_Btn_ShowAllPosition,
                    m_TxtM_SelectedPosition, m_Rect_sprTriangle, m_Trans_PoistionList, m_Btn_HideScrollView,
                    m_ItemList_Positions, m_Btn_Ensure, m_Btn_FireMember, m_Btn_Close);
    VORLEK_CLICKS(TogglePositionList, Btn_EnsureEvent, Btn_FireMemberEvent, Btn_CloseEvent);

    // Previews the position that Confirm would give.
    void ShowPosition(const config::AlliancePositionConfig* position);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void SetPositionListOpen(bool open);
    void ShowWhoMayManage();
    void Refresh();

    // Starts empty, so a reader has to check for a value first. It is held by value and not by
    // pointer.
    std::optional<server::Member> _memberData;
    // Null means that no position is chosen.
    const config::AlliancePositionConfig* _selectedPosition = nullptr;
    // Starts false, to match a list that is closed.
    bool _positionListIsOpen = false;
};

} // namespace screens
