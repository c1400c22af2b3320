// Dismantling pieces of the bag for materials: one at a time, or many at once.
#pragma once

#include "base/Json.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/widgets/UISelection.h"

namespace screens {

// The user data is the bag's record, an ItemPtr.
class UIEquipmentDecomposeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentDecomposeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Btn_Submit, (ui::ItemMono, _ItemMono));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_SubmitEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void OnDismantled(const base::Json& awards);

    ItemPtr _item;
};

// Two filters pick pieces in bulk, and a tap adds or drops one.
class UIBatchDecomposeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBatchDecomposeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_PhaseSelection, m_TxtM_FilterTitle, m_Btn_QualitySelection, m_Btn_Decompose, m_Btn_Exit,
                    m_ItemList, (ui::ItemMono, m_AwardItemMono), (ui::UISelection, m_PhaseSelection),
                    (ui::UISelection, m_QualitySelection));
    VORLEK_CLICKS(Btn_PhaseSelectionEvent, Btn_QualitySelectionEvent, Btn_DecomposeEvent, Btn_ExitEvent);

    bool CheckIsInFilter(const server::Item& item) const;

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
    void SumSelection();
    void OnSelectItem(int index, bool selected, ui::CommonItem* row);
    void OnSelectPhaseFilter(int index, const ui::SelectionItemDataPtr& entry);
    void OnSelectQualityFilter(int index, const ui::SelectionItemDataPtr& entry);
    void SetFilter(int& filter, const ui::SelectionItemDataPtr& entry);
    void OnDismantled(const base::Json& awards);

    std::vector<ItemPtr> _selectItemList;
    // The highest tier and quality to pick; 0 for no filter.
    int _selectPhase = 0;
    int _selectQuality = 0;
};

} // namespace screens
