// The club's store, where medals buy goods. A tap on a tile asks how many.
#pragma once

#include "screens/social/TabPage.h"
#include "ui/list/CommonItem.h"

namespace config {
struct AllianceStoreConfig;
}

namespace screens {

// One tile's goods, borrowed from the config table and not owned. Config must be set before the
// tile is shown or selected, because both methods dereference it unchecked.
struct AllianceStoreItemData {
    const config::AllianceStoreConfig* Config = nullptr;
};

class AllianceStoreItem : public ui::DataItem<AllianceStoreItemData> {
    VORLEK_COMPONENT(AllianceStoreItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _costIcon), (engine::Image, _icon), (engine::Label, _costNum),
                    (engine::Label, _title), (engine::Label, _limitTmp));

    void ShowByData() override;
    void Select(bool selected) override;
};

class UIAllianceStoreForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceStoreForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Txtm_coins, m_ItemList_Store);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    // Used both by OnOpen and by the purchase event, so it has to be repeatable: it rebuilds the
    // rows from the table.
    void Refresh();
};

} // namespace screens
