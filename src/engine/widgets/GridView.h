// A virtualised grid of equal cells that scrolls vertically.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/VirtualView.h"

namespace engine {

class GridView : public VirtualView {
    VORLEK_COMPONENT(GridView, VirtualView);

public:
    using Provider = base::Delegate<Node*(int index, int row, int column)>;

    base::Vec2 cellSize{100, 100};
    base::Vec2 spacing{0, 0};
    // 0: as many as fit the width. No more than kMostColumns are laid out.
    int columns = 0;

    void Init(int count, Provider provider);

private:
    static void Describe(TypeBuilder<GridView> type);
    Node* Provide(int index) override;
    void Fill() override;
    float StartOf(int index) const override;
    int ColumnCount() const;

    Provider m_provider;
};

} // namespace engine
