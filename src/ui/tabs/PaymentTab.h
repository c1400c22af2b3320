// A bar of tab buttons, and beside it one page for each tab. A page is a file of layouts/prefabs/TabContainerPrefab,
// loaded when it is first chosen and kept for as long as the host. In a layout: <TabHost>.
#pragma once

#include "base/Fields.h"
#include "engine/render/Sprite.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotTypes.h"
#include "ui/list/CommonItem.h"
#include "ui/tabs/IPaymentTabPrefab.h"

#include <map>
#include <optional>

namespace ui {

class RedDotItem;
class UIFixBaseForm;

class PaymentTab : public engine::Component {
    VORLEK_COMPONENT(PaymentTab, engine::Component);

public:
    struct TabData {
        // Without a selectIcon the tab keeps its icon while selected.
        engine::SpritePtr icon, selectIcon;
        std::string name;
        std::string prefabName;
        std::string customData;
        std::vector<server::EFirstType> m_RedDotRefresh;
        server::ERedDotSingleType m_RedDotSingleType{};
        VORLEK_FIELDS(icon, selectIcon, name, prefabName, customData, m_RedDotRefresh, m_RedDotSingleType)
    };

    // The page in view. The index moves as soon as a tab is chosen, before its page is there.
    struct UIInfo {
        base::Ref<engine::Node> prefab;
        std::string customData;
        int index = -1;

        UIFixBaseForm* uiFixBaseForm() const;
        bool isForm() const { return uiFixBaseForm() != nullptr; }
    };

    std::vector<TabData> tabDatas;
    VORLEK_PROPERTIES(tabDatas);

    // Told of every selection.
    base::Action<int, const TabData&> BindSelectItem;

    // For the host form's OnOpen: its pages share its preload flag.
    void OnOpen(const UIFormDataPtr& data);
    // Replaces the tabs and selects the first. A single tab shows no bar.
    void ApplyItems(std::vector<TabData> tabs);
    // Takes effect over the next few frames.
    void OnSelect(int index);
    void RefreshCurrentPrefabContainer();

    const UIInfo& ShowingUIInfo() const { return m_showing; }
    template <class T>
    T* GetShowingPrefabComponent() const {
        return m_showing.prefab ? m_showing.prefab->GetComponent<T>() : nullptr;
    }

    static std::string GetPrefabPath(const std::string& pageName);

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshCurrentPrefabContainer(); }
    void OnDisable() override;
    void OnRectChanged() override { FitTabsToNames(); }

private:
    CommonItemList& Bar() const;
    void FitTabsToNames();
    void ApplyTableDatas();
    void OnSelectItem(int index);
    void LoadPrefab(const TabData& tab, int index);
    void OnPageLoaded(const std::string& pageName, const engine::PrefabPtr& prefab);
    void ShowPage(engine::Node* page, const std::string& customData, bool isNew);
    void HidePage();

    std::map<std::string, base::Ref<engine::Node>> prefabDict;
    bool _preloadOpen = false;
    UIInfo m_showing;
};

struct PaymentTabBottomItemData {
    engine::SpritePtr Icon, SelectIcon;
    std::string Name;
    std::string PrefabName;
    std::vector<server::EFirstType> RedDotRefresh;
    server::ERedDotSingleType RedDotSingleType{};
    base::Ref<ui::PaymentTab> PaymentTab;
};

// One button of the bar. Its layout may leave out any part.
class PaymentTabBottomItem : public DataItem<PaymentTabBottomItemData> {
    VORLEK_COMPONENT(PaymentTabBottomItem, CommonItem);

public:
    base::Ref<engine::Image> Icon, RedDot;
    base::Ref<ui::RedDotItem> RedDotItem;
    base::Ref<engine::Node> SelectBg;
    base::Ref<engine::Label> TxtName;
    VORLEK_PROPERTIES(Icon, RedDot, RedDotItem, SelectBg, TxtName);

    void ShowByData() override;
    void Select(bool selected) override;

    // The size that the name is set at, and the least that it may shrink to as the layout gives it.
    float NameSize() const;
    float SmallestNameSize();
    // The narrowest that the tab may be to show its name at `size` within the name's box, with no word broken: on one
    // line, or, if `wrapped` and the name may wrap, on as many as the box holds.
    float WidthForName(float size, bool wrapped);
    // The share of its smallest size that the name shrinks to where the tab is narrowed from the width it needs.
    float NarrowedNameShare(float width, float need) const;
    // Lets the name shrink below its smallest size, to this share of it, where the bar cannot give the tab the width
    // that the name needs; 1 undoes that.
    void ShrinkNameTo(float share);

private:
    // The room round the name, on both sides together.
    float NameMargins() const;

    std::optional<float> m_layoutMinSize;
};

} // namespace ui
