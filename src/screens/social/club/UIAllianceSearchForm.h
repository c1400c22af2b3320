// The page of a player without a club: clubs to join, a page at a time or by name.
#pragma once

#include "base/Json.h"
#include "screens/social/TabPage.h"
#include "server/records/AllianceRecords.h"
#include "ui/list/CommonItem.h"

namespace screens {

// The row holds a shared pointer, so copying row data shares the club's record and does not
// duplicate it.
class AllianceItem : public ui::DataItem<std::shared_ptr<server::AllianceItemData>> {
    VORLEK_COMPONENT(AllianceItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _textLevel), (engine::Label, _textName), (engine::Label, _textJoinThreshold),
                    (engine::Label, _textMemberAmount), (ui::UIButtonSuper, _btnApply));
    VORLEK_CLICKS(Join);

    void ShowByData() override;
};

class UIAllianceSearchForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceSearchForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_CreateAlliance, m_Btn_SearchAlliance, m_Input_NameInput, m_Btn_replace, m_ItemList_Alliance);
    VORLEK_CLICKS(Btn_CreateAllianceEvent, Btn_SearchAllianceEvent, Btn_replaceEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;

private:
    void OnNameChanged(const std::string& text);
    void RequestPage();
    void RefreshList(const base::Json& data);

    // Holds a default record from the start. A search by name empties it until a usable answer
    // arrives, so test it before reading.
    std::optional<server::SearchAllianceData> _data{std::in_place};
    // Counts from 1. Only Btn_replaceEvent changes it, so OnOpen asks for the page last reached if
    // the same object is opened again.
    int _currentPage = 1;
};

} // namespace screens
