/*
 * Keeps a list's records and creates its rows from a template. ApplyData stores the records and
 * the selected slot, then refreshes, either directly or once the named template has loaded. The
 * base list gets its counts, records and new rows through the overrides here.
 */
#include "ui/list/CommonItemList.h"

#include "engine/layout/Prefab.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/runtime/Logger.h"

namespace ui {

void CommonItemList::ApplyData(std::vector<CommonItemDataPtr> datas, int selectSlot, bool immediately, bool reverse,
                               base::Action<> callBack) {
    // Stored before the refresh, since DataCount and GetData read m_datas. A refresh that waited
    // for the template shows the records held by then, even if a later call has replaced these.
    m_datas = std::move(datas);
    SetSelectSlot(selectSlot);
    if (ItemNamePath.empty())
        RefreshContent(immediately, reverse, std::move(callBack));
    else
        LoadAsyncItem(immediately, reverse, std::move(callBack));
}

std::vector<engine::Node*> CommonItemList::AllCellRectTransform() const {
    std::vector<engine::Node*> nodes;
    for (const auto* row : GetAllItem())
        nodes.push_back(row->GetNode());
    return nodes;
}

void CommonItemList::LoadAsyncItem(bool immediately, bool reverse, base::Action<> callBack) {
    // The template is kept after its first load, so later calls refresh without loading again.
    if (m_loadedItem) return RefreshContent(immediately, reverse, std::move(callBack));

    const auto refresh = [=, this](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        m_loadedItem = asset.As<engine::Prefab>();
        RefreshContent(immediately, reverse, callBack);
    };
    const auto complain = [](const std::string& assetName, framework::LoadResourceStatus, const std::string& message,
                             const base::Any&) {
        // A failed load is only logged: no refresh follows, and callBack is not passed on.
        startup::Logger::Error<CommonItemList>("LoadAsyncItem " + assetName + " error: " + message);
    };
    framework::Registry::Get<framework::ResourceComponent>().LoadAsset(engine::Assets::PathOf("Prefab", ItemNamePath),
                                                                       {{this, refresh}, complain});
}

CommonItemDataPtr CommonItemList::GetData(int index) const {
    // With 3 records, indexes 0 to 2 give a record, while -1 and 3 give null.
    return index >= 0 && index < DataCount() ? m_datas[index] : nullptr;
}

CommonItem* CommonItemList::CreateItem() {
    const engine::PrefabPtr& prefab = ItemNamePath.empty() ? Item : m_loadedItem;
    if (prefab) return prefab->Instantiate(RowParent())->GetComponent<CommonItem>();
    startup::Logger::Error<CommonItemList>(ItemNamePath + " cacheItemPrefab is null");
    return nullptr;
}

void CommonItemList::OnItemSelected(ui::Item<CommonItemDataPtr>* item) {
    // CreateItem makes rows of type CommonItem, which is what this downcast relies on.
    if (m_onSelected) m_onSelected(static_cast<CommonItem*>(item), GetAllItem<CommonItem>());
}

SelectedAction CommonItemList::OnlyWhenSelected(base::Action<int> onPick) {
    return [onPick = std::move(onPick)](int index, bool selected, CommonItem*) {
        // When the selection moves from row 1 to row 2, the calls (1, false) and (2, true) reach
        // onPick as a single 2.
        if (selected) onPick(index);
    };
}

} // namespace ui
