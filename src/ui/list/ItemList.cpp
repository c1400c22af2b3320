/*
 * Keeps as many rows in use as the larger of the slot and data counts, moving rows between m_rows
 * and a queue of idle ones. RefreshContent sizes and orders the pool, then hands over to BindRows,
 * a coroutine that fills the rows; Update starts this whenever the data time has passed
 * RefreshTime. The selection is an index into m_rows, so it belongs to a place and not to a
 * record.
 */
#include "ui/list/ItemList.h"

#include "engine/time/Time.h"
#include "engine/widgets/Button.h"

namespace ui {

void ItemListBase::RefreshContent(bool immediately, bool reverse, base::Action<> callBack) {
    BeforeRefresh();
    const int dataCount = DataCount();
    // With 5 slots and 3 records there are 5 rows, and BindRows resets the last two.
    const int rowCount = std::max(SlotCount(), dataCount);
    if (EmptyState) EmptyState->SetActive(dataCount == 0);

    while (GetItemCount() > rowCount) {
        ItemBase* row = m_rows.back();
        m_rows.pop_back();
        SetItemIdle(row);
    }
    // The shortfall is counted beforehand because TakeRow may give null; looping until the pool is
    // full might then never end.
    for (int missing = rowCount - GetItemCount(); missing > 0; --missing)
        if (ItemBase* row = TakeRow()) m_rows.emplace_back(row);

    // Reversing changes the sibling order alone: row 0 still binds record 0 but becomes the last
    // sibling.
    for (int place = 0; place < GetItemCount(); ++place)
        if (ItemBase* row = RowAt(reverse ? GetItemCount() - 1 - place : place)) row->GetNode()->SetSiblingIndex(place);

    BindRows(immediately, dataCount, std::move(callBack));
}

void ItemListBase::Select(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    m_selectedSlot = index;
    RefreshSelectState();
    RowSelected(RowAt(index));
}

// A row that is not in use clears the selection to -1, and RowSelected is still called with it.
void ItemListBase::Select(ItemBase* item) {
    const auto found = std::ranges::find(m_rows, item, &base::Ref<ItemBase>::Get);
    m_selectedSlot = found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
    RefreshSelectState();
    RowSelected(item);
}

void ItemListBase::RefreshSelectState() {
    // By index throughout: a row's action may well refill this very list.
    for (int i = 0; i < GetItemCount(); ++i)
        if (ItemBase* row = RowAt(i)) row->Select(i == m_selectedSlot);
}

void ItemListBase::Update() {
    if (RefreshTime < DataUpdateTime()) {
        // Without this stamp each later frame would start another refresh.
        RefreshTime = DataUpdateTime();
        RefreshContent();
    }
    OnUpdate();
}

void ItemListBase::OnDisable() {
    if (!IsDestroyItemOnDisable) return;
    m_idleRows.insert(m_idleRows.end(), m_rows.begin(), m_rows.end());
    m_rows.clear();
    for (const auto& row : std::exchange(m_idleRows, {}))
        if (row) engine::Destroy(row->GetNode());
    // Lets the next Update refill the list if the data time is above 0.
    RefreshTime = 0;
}

engine::Node* ItemListBase::RowParent() const {
    return ContentParent ? ContentParent.Get() : GetNode();
}

ItemBase* ItemListBase::RowAt(int index) const {
    return index >= 0 && index < GetItemCount() ? m_rows[index].Get() : nullptr;
}

ItemBase* ItemListBase::TakeRow() {
    while (!m_idleRows.empty()) {
        ItemBase* row = m_idleRows.front();
        m_idleRows.pop_front();
        if (!row) continue;
        row->GetNode()->SetActive(true);
        return row;
    }

    ItemBase* row = CreateRow();
    if (!row) return nullptr;
    if (row->GetNode()->Parent() != RowParent()) row->GetNode()->SetParent(RowParent());
    // Added only to a newly made row; a reused one already has its handler, and a second would
    // select twice per click.
    if (engine::Button* button = row->GetClickButton()) button->onClick.Add({this, [this, row] { Select(row); }});
    return row;
}

void ItemListBase::SetItemIdle(ItemBase* row) {
    if (!row) return;
    row->Reset(0);
    row->GetNode()->SetActive(false);
    m_idleRows.emplace_back(row);
}

base::Task<> ItemListBase::BindRows(bool immediately, int dataCount, base::Action<> callBack) {
    for (int i = 0; i < GetItemCount(); ++i) {
        if (ItemBase* row = RowAt(i)) i < dataCount ? BindRow(i, *row) : row->Reset(i);
        if (!immediately) co_await engine::Time::NextFrame();

        // Fetched again, since the pool may have changed during the wait. Row and selection are
        // held in locals because Select may run code that alters both.
        const base::Ref<ItemBase> row = RowAt(i);
        const bool selected = i == m_selectedSlot;
        if (row) row->Select(selected);
        if (row && selected) RowSelected(row);
    }
    callBack();
    AfterRefresh();
}

} // namespace ui
