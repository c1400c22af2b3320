// Makes the view models of item slots, and fills single slots and whole lists with them.
//
//     Creator::CreateDefaultItemList(row.Awards, m_ItemList_Award);
#pragma once

#include "ui/item/ItemMonoData.h"
#include "ui/params/AwardData.h"

namespace ui {

class CommonItemList;
class ItemMono;

namespace Creator {

template <class T = ItemMonoData>
std::shared_ptr<T> Create(typename T::Parameter parameter) {
    auto model = base::Acquire<T>();
    model->IsCreated = true;
    model->Create(std::move(parameter));
    return model;
}

// Leaves alone what Create did not make.
template <class T>
void Release(const std::shared_ptr<T>& model) {
    if (!model || !model->IsCreated) return;
    model->IsCreated = false;
    base::Release(model);
}

// Unless `isImmediately`, the slots appear one a frame.
void CreateDefaultItemList(const ItemPairs& items, CommonItemList* list, bool isImmediately = false);
// Each with its own options, at once. Without a custom action, a selected slot opens its detail popup.
void CreateItemList(const std::vector<ItemMonoData::Parameter>& items, CommonItemList* list,
                    int defaultSelectIndex = -1);
// All with the same options, one a frame.
void CreateItemList(const ItemPairs& items, const ItemMonoData::CustomData& options, CommonItemList* list);

void CreateDefaultItem(ItemMono* slot, int id, int amount);
void CreateItem(ItemMono* slot, int id, int amount, ItemMonoData::CustomData options);

} // namespace Creator
} // namespace ui
