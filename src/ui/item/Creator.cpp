/*
 * Turns item ids and amounts into slot models and hands them to slots or lists. The list functions
 * end in Fill, which pairs each model with a list record; when the list binds that record to a
 * row, the row's ItemMono draws the model.
 */
#include "ui/item/Creator.h"

#include "startup/runtime/Logger.h"
#include "ui/item/ItemMono.h"
#include "ui/list/CommonItemList.h"

namespace ui::Creator {
namespace {

using Entries = std::vector<ItemMonoData::Parameter>;

void Fill(CommonItemList* list, const Entries& entries, int selectSlot, bool immediately) {
    std::vector<CommonItemDataPtr> records;
    for (const auto& entry : entries) {
        const ItemMonoDataPtr data = Create(entry);
        // The custom action doubles as the record's selection action. ItemMono::WireButton
        // compares the two and, if they match, leaves the tap to the list so that the action runs
        // once.
        records.push_back(CommonItemData::Create(data, data->CustomOptions.CustomAction));
        // Having this action set also keeps ItemMono::BindData from calling Init a second time.
        records.back()->OnBindDataAction = [data](int, CommonItem* row) {
            if (auto* slot = row->GetComponent<ItemMono>()) return slot->Init(data);
            startup::Logger::Error("ItemMono is null");
        };
    }
    base::Deref(list).ApplyData(std::move(records), selectSlot, immediately);
}

Entries WithOptions(const ItemPairs& items, const ItemOptions& options) {
    Entries entries;
    // Repeated ids are not merged: (7, 1) and (7, 2) make two entries, each with its own copy of
    // the options.
    for (const auto& [id, amount] : items)
        entries.emplace_back(id, amount, options);
    return entries;
}

} // namespace

void CreateDefaultItemList(const ItemPairs& items, CommonItemList* list, bool isImmediately) {
    Fill(list, WithOptions(items, ItemMonoData::DefaultCustomData()), -1, isImmediately);
}

void CreateItemList(const Entries& items, CommonItemList* list, int defaultSelectIndex) {
    Fill(list, items, defaultSelectIndex, true);
}

void CreateItemList(const ItemPairs& items, const ItemOptions& options, CommonItemList* list) {
    Fill(list, WithOptions(items, options), -1, false);
}

void CreateDefaultItem(ItemMono* slot, int id, int amount) {
    CreateItem(slot, id, amount, ItemMonoData::DefaultCustomData());
}

void CreateItem(ItemMono* slot, int id, int amount, ItemOptions options) {
    base::Deref(slot).Show(id, amount, std::move(options));
}

} // namespace ui::Creator
