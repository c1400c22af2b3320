// What ListView and GridView share: of any number of items, only those in sight have a node. The nodes are made from
// row templates and reused. The view sits beside a ScrollView, whose content it sizes and fills.
#pragma once

#include "engine/layout/Reflect.h"
#include "engine/widgets/Alignment.h"

#include <map>
#include <vector>

namespace engine {

class VirtualView : public Component {
    VORLEK_COMPONENT(VirtualView, Component);

public:
    std::vector<PrefabPtr> templates;
    Margins padding;

    // For the provider: an active node of that template, new or reused. Null if there is no such template.
    Node* NewItem(int templateIndex);
    Node* NewItem(std::string_view templateName);

    int ItemCount() const { return m_count; }
    // Every item in sight is asked for anew.
    void SetItemCount(int count, bool resetPosition = true);
    // Items after the last: those in sight keep their nodes, and what comes into sight is shown at the end of the
    // frame.
    void AddItems(int added);
    void RefreshShownItems();
    // Brings the item to the start of the view, or as near as the end allows, less `offset`.
    void ScrollToItem(int index, float offset = 0);
    // Null if it is out of sight.
    Node* ShownItem(int index) const;

protected:
    // Asks the provider, which answers with a node from NewItem or with null.
    virtual Node* Provide(int index) = 0;
    // Sizes the content, and shows and places the items in sight.
    virtual void Fill() = 0;
    virtual void OnCountChanged() {}
    // How far along the content an item starts.
    virtual float StartOf(int index) const = 0;

    void LateUpdate() override;

    ScrollView& Scroller() const;
    // 1 for a view that scrolls vertically, else 0.
    int Axis() const;
    void SetContentLength(float length);
    // The item's node, asked for if it is not shown yet.
    Node* Show(int index);
    void HideOutside(int first, int last);
    // `corner` is measured from the content's top left corner, rightwards and downwards.
    static void PlaceItem(Node& item, base::Vec2 corner, base::Vec2 size);

private:
    struct Row {
        base::Ref<Node> node;
        int templateIndex = 0;
        // The item that it shows, or showed last.
        int index = 0;
        bool inUse = false;
    };

    static void Describe(TypeBuilder<VirtualView> type);
    void Refill();

    int m_count = 0;
    int m_providing = 0;
    bool m_filling = false;
    std::vector<Row> m_rows;
    std::map<int, base::Ref<Node>> m_shown;
};

} // namespace engine
