/*
 * Lays equal cells out in rows and shows only those whose rows meet the viewport. Fill works from
 * the scroll offset: it sets the content length, hides the cells outside the visible rows, then
 * shows and places the rest.
 */
#include "engine/widgets/GridView.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

void GridView::Describe(TypeBuilder<GridView> type) {
    type.Property("cell", &GridView::cellSize)
        .Property("gap", &GridView::spacing)
        .AtMost("columns", &GridView::columns, kMostColumns);
}

void GridView::Init(int count, Provider provider) {
    m_provider = std::move(provider);
    SetItemCount(count);
}

int GridView::ColumnCount() const {
    const float room = base::Deref(Scroller().Content()).Size().x - padding.Total().x;
    return columns > 0 ? std::min(columns, kMostColumns) : ColumnsThatFit(room, cellSize.x, spacing.x);
}

Node* GridView::Provide(int index) {
    return m_provider(index, index / ColumnCount(), index % ColumnCount());
}

float GridView::StartOf(int index) const {
    return padding.top + static_cast<float>(index / ColumnCount()) * (cellSize.y + spacing.y);
}

void GridView::Fill() {
    const int across = ColumnCount();
    // Rounded up to count a part row: 10 items in 4 columns make (10 + 3) / 4 = 3 rows.
    const int rows = (ItemCount() + across - 1) / across;
    const base::Vec2 pitch = cellSize + spacing;
    SetContentLength(rows > 0 ? static_cast<float>(rows) * pitch.y - spacing.y + padding.Total().y : 0);

    const ScrollView& scroller = Scroller();
    const float top = scroller.Offset().y - padding.top;
    const int firstRow = std::clamp(base::FloorToInt(top / pitch.y), 0, rows);
    // One past the last visible row. With a pitch of 100, a top of 250 and a viewport 300 high,
    // rows 2 to 5 show, since 5.5 rounds up to 6.
    const int endRow = std::clamp(base::CeilToInt((top + scroller.Viewport()->Size().y) / pitch.y), 0, rows);
    HideOutside(firstRow * across, endRow * across - 1);

    const float width = static_cast<float>(across) * pitch.x - spacing.x;
    const float left = padding.left + (scroller.Content()->Size().x - padding.Total().x - width) / 2;
    // The last row may be part filled, so the item count bounds the loop too.
    for (int index = firstRow * across; index < std::min(endRow * across, ItemCount()); ++index)
        if (Node* item = Show(index))
            PlaceItem(*item, {left + static_cast<float>(index % across) * pitch.x, StartOf(index)}, cellSize);
}

} // namespace engine
