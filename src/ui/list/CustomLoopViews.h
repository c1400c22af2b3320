// Long lists and grids, of which only the rows in sight exist. In a layout: <LoopList> and <LoopGrid>, whose children
// are the row templates.
//
//     m_CListS_Rank->Show<RankItem>(count, this, [this](RankItem& row, int index) { row.Show(m_ranks[index]); });
#pragma once

#include "engine/widgets/GridView.h"
#include "engine/widgets/ListView.h"

namespace ui {

// `Position` is what the renderer is told after the index: nothing for a list, row and column for a grid.
template <class View, class... Position>
class LoopViewExt : public View {
public:
    // Answers with a node from GetItem, drawn for that index.
    using Renderer = typename View::Provider;

    // The first call's renderer stays in force; later calls change the count, scroll to the start and redraw.
    void ApplyData(int count, Renderer renderItemByIndex) {
        _dataCount = count;
        if (std::exchange(_IsInit, true)) return this->SetItemCount(count);
        m_renderer = std::move(renderItemByIndex);
        this->Init(count, {this, &LoopViewExt::OnGetItemByIndex});
    }

    // ApplyData for rows of the first template, whose root carries a Row. `draw` is kept, so it should read the
    // owner's members instead of capturing data.
    template <class Row, class Draw>
    void Show(int count, base::Owner owner, Draw draw) {
        ApplyData(count, {std::move(owner), [this, draw](int index, Position...) {
                              engine::Node* node = GetItem(0);
                              draw(base::Deref(node->GetComponent<Row>()), index);
                              return node;
                          }});
    }

    // After ApplyData: changes the count and redraws, without scrolling.
    void SetCountInPlace(int count) { this->SetItemCount(_dataCount = count, false); }
    // After ApplyData: items after the last. The rows in sight are not drawn again.
    void AddInPlace(int added) {
        if (added <= 0) return;
        _dataCount += added;
        this->AddItems(added);
    }

    // A new or reused row; null if there is no such template.
    engine::Node* GetItem(int templateIndex) { return this->NewItem(templateIndex); }
    engine::Node* GetItem(std::string_view templateName) { return this->NewItem(templateName); }
    // The row goes to the very start of the view, whatever the offset.
    void ScrollTo(int index, float offset = 0) { this->ScrollToItem(index); }

private:
    engine::Node* OnGetItemByIndex(int index, Position... position) {
        return index >= 0 && index < _dataCount ? m_renderer(index, position...) : nullptr;
    }

    Renderer m_renderer;
    bool _IsInit = false;
    int _dataCount = 0;
};

class CustomLoopListView2Ext : public LoopViewExt<engine::ListView> {
    VORLEK_COMPONENT(CustomLoopListView2Ext, engine::ListView);
};

class CustomLoopGridViewExt : public LoopViewExt<engine::GridView, int, int> {
    VORLEK_COMPONENT(CustomLoopGridViewExt, engine::GridView);
};

} // namespace ui
