// All talents as one tall tree, three to a row, climbing from its foot. The tree's data are built once for the process.
#pragma once

#include "screens/character/talents/SpriteLoader.h"
#include "screens/character/talents/TalentItem.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/ItemList.h"

namespace screens {

class TalentItemList : public ui::ItemList<const TalentItemData*> {
    VORLEK_COMPONENT(TalentItemList, ui::ItemListBase);

public:
    VORLEK_CONTROLS((engine::ScrollView, scrollRect), (TalentChildItemDescriptionWindow, withButtonWindow),
                    (TalentChildItemDescriptionWindow, noButtonWindow));
    engine::PrefabPtr itemPrefab, leftPrefab, levelPrefab;
    base::Ref<engine::Node> dimArea;
    VORLEK_PROPERTIES(itemPrefab, leftPrefab, levelPrefab, dimArea);

    bool Inited = false;

    static std::vector<TalentItemData>& InitTalentItemDataList();
    static void RefreshData();
    static bool HaveUpgradable();

    void Init();
    void ApplyData();
    // Gives widgets to the items near the screen, and takes them from the rest.
    void UpdateAllItem();
    // Redraws what learning a talent of that item can have changed.
    void UpdateItemState(int index);
    // Stretches `dimArea` from below the tree up to the last item that the player's level reaches.
    base::Task<> UpdateDimArea();

    int SlotCount() const override { return DataCount(); }
    int DataCount() const override { return static_cast<int>(InitTalentItemDataList().size()); }
    float DataUpdateTime() const override { return 0; }
    const TalentItemData* GetData(int index) const override;

protected:
    TalentItem* CreateItem() override;
    void OnItemSelected(ui::Item<const TalentItemData*>* item) override {}

private:
    TalentItem* ItemAt(int index) const { return static_cast<TalentItem*>(GetItem(index)); }
    TalentChildItem* GetChildItem() { return _leftPrefabPool->Get(); }
    TalentLevelChildItem* GetLevelItem() { return _levelPrefabPool->Get(); }
    void ReturnChildItem(TalentChildItem* widget) { _leftPrefabPool->Add(widget); }
    void ReturnLevelItem(TalentLevelChildItem* widget) { _levelPrefabPool->Add(widget); }
    base::Task<> ScrollToIndex();
    void OnScrollRectValueChanged(base::Vec2 position);
    void OnActiveButtonClicked(const TalentChildItemData& talent);

    std::optional<SpriteLoader::PrefabPool<TalentChildItem>> _leftPrefabPool;
    std::optional<SpriteLoader::PrefabPool<TalentLevelChildItem>> _levelPrefabPool;
    base::Vec2 _lastRefreshPosition{0, -1};
    int _maxActivatedIndex = 0;
    int _levelArrivedIndex = 0;
};

class UITalentForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UITalentForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS((TalentItemList, talentItemList));
    VORLEK_CLICKS(CloseForm);

    void Init() { talentItemList->ApplyData(); }
    static bool HaveUpgradableTalentItem() { return TalentItemList::HaveUpgradable(); }

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRefocus(const base::Any& userData) override;
};

} // namespace screens
