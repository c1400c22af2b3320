// The list that screens use: one row for each record, made from a template in the layout or loaded by name.
//
//     m_ItemList_Mail->Show(mails);                              // each row gets its value
//     m_ItemList_Mail->Show(mails, {this, &MailForm::OnPick});   // OnPick(int index), when a row is selected
#pragma once

#include "ui/list/CommonItem.h"
#include "ui/list/ItemList.h"

namespace ui {

class CommonItemList : public ItemList<CommonItemDataPtr> {
    VORLEK_COMPONENT(CommonItemList, ItemListBase);

public:
    // Given the selected row and all rows.
    using SelectedCallBack = base::Action<CommonItem*, const std::vector<CommonItem*>&>;

    engine::PrefabPtr Item;
    // If set, the name of a file under layouts/prefabs that is the template instead.
    std::string ItemNamePath;
    VORLEK_PROPERTIES(Item, ItemNamePath);

    // Selecting a row can spend the player's currency, so none is selected unless the caller says so.
    void ApplyData(std::vector<CommonItemDataPtr> datas, int selectSlot = -1, bool immediately = true,
                   bool reverse = false, base::Action<> callBack = {});

    // Wraps each value in a record and applies them. `onPick` hears only of the row that becomes selected.
    template <class Values>
    void Show(const Values& values, base::Action<int> onPick = {}, int selectSlot = -1, bool immediately = true) {
        std::vector<CommonItemDataPtr> datas;
        const SelectedAction onSelected = OnlyWhenSelected(std::move(onPick));
        for (const auto& value : values)
            datas.push_back(CommonItemData::Create(value, onSelected));
        ApplyData(std::move(datas), selectSlot, immediately);
    }

    void RegisterSelectedCallBack(SelectedCallBack callBack) { m_onSelected = std::move(callBack); }
    const std::vector<CommonItemDataPtr>& AllItemDatas() const { return m_datas; }
    std::vector<engine::Node*> AllCellRectTransform() const;
    // Refreshes once the template named by ItemNamePath is there.
    void LoadAsyncItem(bool immediately, bool reverse, base::Action<> callBack);

    int SlotCount() const override { return DataCount(); }
    int DataCount() const override { return static_cast<int>(m_datas.size()); }
    float DataUpdateTime() const override { return 0; }
    CommonItemDataPtr GetData(int index) const override;

protected:
    CommonItem* CreateItem() override;
    void OnItemSelected(ui::Item<CommonItemDataPtr>* item) override;

private:
    static SelectedAction OnlyWhenSelected(base::Action<int> onPick);

    std::vector<CommonItemDataPtr> m_datas;
    engine::PrefabPtr m_loadedItem;
    SelectedCallBack m_onSelected;
};

} // namespace ui
