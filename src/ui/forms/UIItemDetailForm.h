// What an item is, how many the player has, and where more can be had. The user data is the item's id, an int.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct FunctionShowConfig;
}

namespace ui {

class QualityFontTMP;
struct ItemRow;

// A feature that yields the item.
struct ItemDetailDescItemData {
    ItemDetailDescItemData() = default;
    explicit ItemDetailDescItemData(std::string funcName);

    // Empty without a row.
    std::string FunctionShowName() const;

    std::string FuncName;
    const config::FunctionShowConfig* FunctionShowConfig_ = nullptr;
};

class ItemDetailDescItem : public DataItem<ItemDetailDescItemData> {
    VORLEK_COMPONENT(ItemDetailDescItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_TextFunctionName));

    void ShowByData() override;
};

class UIItemDetailForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIItemDetailForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_TxtM_Amount, m_TxtM_Desc, m_ItemMono, (QualityFontTMP, m_QualityFontName),
                    (QualityFontTMP, m_QualityFontQuality), (CommonItemList, m_DescItemList), m_Trans_Owned,
                    m_Trans_Sources);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowByData(int itemId, const ItemRow& row);
    void OnSelectSource(int index);
};

} // namespace ui
