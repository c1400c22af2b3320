// The two popups about all gems at once: merging the spare ones, and what the set ones add up to.
#pragma once

#include "base/Json.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

class UIGemComposeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGemComposeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Trans_ScrollView, m_Trans_nocontent, m_Btn_Cancel, m_Btn_Submit,
                    (ui::CommonItemList, ItemList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_CancelEvent, Btn_SubmitEvent);

    // One record for each single gem that a merge will use.
    const std::vector<ItemPtr>& GetComposeGemItems();
    // One new record for each kind of gem, in order of first appearance.
    static std::vector<ItemPtr> MergeItemAmount(const std::vector<ItemPtr>& units);
    static bool CheckRefresh(const std::vector<ItemPtr>& gems) { return !gems.empty(); }

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void OnMerged(const base::Json& awards);

    std::vector<ItemPtr> _gemConfigItems;
};

struct GemAttributeItemData {
    std::string ShowString;
};

class GemAttributeItem : public ui::DataItem<GemAttributeItemData> {
    VORLEK_COMPONENT(GemAttributeItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, TitleTxt));

    void ShowByData() override;
};

class UIGemAttributeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGemAttributeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Trans_nocontent, (ui::CommonItemList, ItemList));
    VORLEK_CLICKS(Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
