// A pool of rows under one node. A subclass says how many records there are and how a row is made; the list sizes the
// pool, orders and binds the rows, and keeps one of them selected. Screens mostly use CommonItemList.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "ui/list/Item.h"

#include <deque>
#include <vector>

namespace ui {

class ItemListBase : public engine::Component {
    VORLEK_COMPONENT(ItemListBase, engine::Component);

public:
    // The rows' parent; the list's own node if unset.
    base::Ref<engine::Node> ContentParent;
    bool IsDestroyItemOnDisable = false;
    // Shown while the list has no records.
    base::Ref<engine::Node> EmptyState;
    // The data time of the last automatic refresh.
    float RefreshTime = 0;
    VORLEK_PROPERTIES(ContentParent, IsDestroyItemOnDisable, EmptyState);

    // Binds every row now or, without `immediately`, one row a frame. `reverse` draws the first record last.
    void RefreshContent(bool immediately = false, bool reverse = false, base::Action<> callBack = {});
    void SetRefreshTime(float time) { RefreshTime = time; }
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }

    int CurrentSelectedSlot() const { return m_selectedSlot; }
    // As if the row had been tapped.
    void Select(int index);
    void Select(ItemBase* item);
    // These two redraw nothing.
    virtual void SelectEmpty() { m_selectedSlot = -1; }
    void SetSelectSlot(int slot) { m_selectedSlot = slot; }
    void RefreshSelectState();

    // The least number of rows, shown even without data.
    virtual int SlotCount() const = 0;
    virtual int DataCount() const = 0;
    // The list refreshes itself when this passes RefreshTime.
    virtual float DataUpdateTime() const = 0;

protected:
    void Update() override;
    void OnDisable() override;

    virtual void OnUpdate() {}
    virtual void BeforeRefresh() {}
    virtual void AfterRefresh() {}

    engine::Node* RowParent() const;
    ItemBase* RowAt(int index) const;

private:
    virtual ItemBase* CreateRow() = 0;
    virtual void BindRow(int index, ItemBase& row) = 0;
    virtual void RowSelected(ItemBase* row) = 0;

    ItemBase* TakeRow();
    void SetItemIdle(ItemBase* row);
    base::Task<> BindRows(bool immediately, int dataCount, base::Action<> callBack);

    std::vector<base::Ref<ItemBase>> m_rows;
    std::deque<base::Ref<ItemBase>> m_idleRows;
    int m_selectedSlot = -1;
};

template <class T>
class ItemList : public ItemListBase {
public:
    // Null outside the rows in use.
    ui::Item<T>* GetItem(int index) const { return static_cast<ui::Item<T>*>(RowAt(index)); }

    // The rows in use that are a Row, in order.
    template <class Row = ui::Item<T>>
    std::vector<Row*> GetAllItem() const {
        std::vector<Row*> rows;
        for (int i = 0; i < GetItemCount(); ++i)
            if (auto* row = dynamic_cast<Row*>(RowAt(i))) rows.push_back(row);
        return rows;
    }

    virtual T GetData(int index) const = 0;

protected:
    // May give null, and the list then stays short.
    virtual ui::Item<T>* CreateItem() = 0;
    virtual void BeforeBindData(int index, ui::Item<T>* item, const T& data) {}
    virtual void OnItemSelected(ui::Item<T>* item) = 0;

private:
    ItemBase* CreateRow() final { return CreateItem(); }
    void RowSelected(ItemBase* row) final { OnItemSelected(static_cast<ui::Item<T>*>(row)); }
    void BindRow(int index, ItemBase& row) final {
        auto& item = static_cast<ui::Item<T>&>(row);
        const T data = GetData(index);
        BeforeBindData(index, &item, data);
        item.BindData(index, data);
    }
};

} // namespace ui
