#include "ui/item/ToolTipAward.h"

#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace ui {

void ToolTipAward::ShowToolTip(const ItemPairs& awards, base::Vec3 position) {
    m_wasAskedFor = true;
    SetShown(this, true);
    m_TransContent->SetPosition(position + base::Vec3(0, 0.7f, 0));
    Creator::CreateDefaultItemList(awards, m_ItemList);
}

void ToolTipAward::OnCreate() {
    GetNode()->GetOrAddComponent<UIButtonSuper>()->onClick.Add({this, [this] { SetShown(this, false); }});
    // One that its layout left inactive is only created by the first ShowToolTip.
    SetShown(this, m_wasAskedFor);
}

} // namespace ui
