// One place of the talent tree: an ordinary talent, and perhaps a big one or a level badge beside it. It borrows its
// widgets from the list's pools while it is near the screen.
#pragma once

#include "screens/character/talents/TalentTreeWidgets.h"
#include "ui/list/Item.h"

namespace screens {

struct TalentItemData {
    int Index = 0;
    int Level = 0;
    TalentItemPosition ItemPosition{};
    TalentChildItemData LeftChildTalentData;
    std::optional<TalentChildItemData> RightChildTalentData;
    base::Delegate<TalentChildItem*()> GetTalentChildItemDele;
    base::Delegate<TalentLevelChildItem*()> GetTalentLevelChildItemDele;
    base::Action<TalentChildItem*> ReturnTalentChildItem;
    base::Action<TalentLevelChildItem*> ReturnTalentLevelChildItem;

    bool HaveUpgradable() const {
        return LeftChildTalentData.IsUpgradable() || (RightChildTalentData && RightChildTalentData->IsUpgradable());
    }
};

class TalentItem : public ui::Item<const TalentItemData*> {
    VORLEK_COMPONENT(TalentItem, engine::Component);

public:
    VORLEK_CONTROLS((TalentChildItem, rightItem), (engine::Node, leftRoot), (engine::Node, levelRoot),
                    (engine::Node, line));

    const TalentItemData* GetData() const override { return _data; }
    void BindData(int currentIndex, const TalentItemData* data) override;
    void Reset(int currentIndex) override {}
    void Select(bool selected) override {}
    engine::Button* GetClickButton() override { return nullptr; }

    void UpdateStateByData();
    // The widgets alone, without the path between the items.
    void UpdateChildItemState();
    bool HaveUpgradable() const { return _data && _data->HaveUpgradable(); }
    bool LeftItemActivated() const { return _data && _data->LeftChildTalentData.IsActivated(); }
    bool RightItemActivated() const {
        return _data && _data->RightChildTalentData && _data->RightChildTalentData->IsActivated();
    }
    void OnEnterScreen();
    void OnLeaveScreen();

private:
    const TalentItemData* _data = nullptr;
    base::Ref<TalentChildItem> _leftItem;
    base::Ref<TalentLevelChildItem> _levelItem;
};

// A plain list with one empty item for each talent.
class TalentChildItemList : public engine::Component {
    VORLEK_COMPONENT(TalentChildItemList, engine::Component);

public:
    VORLEK_CONTROLS((ui::CommonItemList, ItemList));

    void Init(const std::vector<const config::TalentConfig*>& talents);
};

} // namespace screens
