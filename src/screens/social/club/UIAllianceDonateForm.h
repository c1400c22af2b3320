// The donation page: gold or diamonds for club funds, medals and scrolls, a few times a day.
#pragma once

#include "screens/social/TabPage.h"
#include "ui/list/CommonItem.h"

namespace config {
struct AllianceDonateConfig;
}

namespace screens {

// A row for one offer. Its data is a bare pointer into the config table, neither owned nor checked
// for null, so the list must be filled with real rows.
class DonateItem : public ui::DataItem<const config::AllianceDonateConfig*> {
    VORLEK_COMPONENT(DonateItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _sprDonateItem), (engine::Label, _labDonateAmount), (engine::Node, _tips),
                    (ui::CommonItemList, _awardList), (ui::UIButtonSuper, _btnDonate));
    VORLEK_CLICKS(Donate);
    // For an amount the player can afford; _notPayColor marks one that is out of reach.
    base::Color _canPayColor{0.1843137f, 0.2627451f, 0.427451f, 1};
    base::Color _notPayColor{0.882353f, 0.2901961f, 0.2901961f, 1};
    VORLEK_PROPERTIES(_canPayColor, _notPayColor);

    void ShowByData() override;
};

class UIAllianceDonateForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceDonateForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_QsMark, m_TxtM_Count, m_TxtM_Fund, m_ItemList_AllianceDonate);

    // Public so that a row can redraw the whole page after a donation: the funds, the count and
    // the other offers may all have changed.
    void Refresh();

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
