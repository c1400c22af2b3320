/*
 * Shows one place of the talent tree with widgets that it borrows through the delegates in its
 * data. OnEnterScreen takes them and OnLeaveScreen hands them back, while BindData only stores the
 * data and redraws what is already there. The data therefore has to be bound before the item
 * enters the screen.
 */
#include "screens/character/talents/TalentItem.h"

#include "screens/character/Display.h"
#include "server/routing/MainSceneData.h"

namespace screens {
namespace {

void Place(engine::Component& widget, engine::Node* parent, base::Vec3 position) {
    engine::Node* node = widget.GetNode();
    node->SetParent(parent);
    node->SetLocalPosition(position);
    node->SetLocalScale(1);
    node->SetActive(true);
}

// The reference is emptied before the pool gets the widget, so a second call does nothing and
// OnEnterScreen can tell that it must borrow anew.
template <class Widget>
void GiveBack(base::Ref<Widget>& widget, const base::Action<Widget*>& pool) {
    if (!widget) return;
    SetShown(widget, false);
    pool(std::exchange(widget, nullptr));
}

} // namespace

// Only the pointer is kept, so the data must outlive its use here.
void TalentItem::BindData(int currentIndex, const TalentItemData* data) {
    _data = data;
    UpdateStateByData();
}

void TalentItem::UpdateStateByData() {
    UpdateChildItemState();
    SetShown(line, _data && _data->ItemPosition == TalentItemPosition::Right);
}

void TalentItem::UpdateChildItemState() {
    if (!_data) return Logger::Error("_data is null !!");
    if (_leftItem) _leftItem->InitLeftItem(_data->LeftChildTalentData);
    // A badge of level 10 is grey at player level 9 and clear from 10 on.
    if (_levelItem) _levelItem->SetGray(server::Player().level < _data->Level);
    if (_data->RightChildTalentData) {
        SetShown(rightItem, true);
        rightItem->InitRightItem(*_data->RightChildTalentData);
    } else if (rightItem) {
        engine::Destroy(rightItem->GetNode());
    }
}

void TalentItem::OnEnterScreen() {
    if (!_data) return Logger::Error("data is null !!");
    // A left widget in hand means the loan was already made; borrowing again would lose track of
    // it.
    if (_leftItem) return;
    _leftItem = _data->GetTalentChildItemDele();
    Place(*_leftItem, leftRoot, {177, 1, 1});
    if (_data->ItemPosition == TalentItemPosition::Left) {
        _levelItem = _data->GetTalentLevelChildItemDele();
        Place(*_levelItem, levelRoot, {0, 0, 0});
        _levelItem->SetLevel(_data->Level);
    }
    UpdateStateByData();
}

void TalentItem::OnLeaveScreen() {
    if (!_data) return;
    GiveBack(_leftItem, _data->ReturnTalentChildItem);
    GiveBack(_levelItem, _data->ReturnTalentLevelChildItem);
}

void TalentChildItemList::Init(const std::vector<const config::TalentConfig*>& talents) {
    ItemList->Show(std::vector<TalentItemData>(talents.size()));
}

} // namespace screens
