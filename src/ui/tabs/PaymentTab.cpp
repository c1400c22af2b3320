#include "ui/tabs/PaymentTab.h"

#include "base/Text.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/Label.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/widgets/RedDotItem.h"

#include <cmath>

namespace ui {

using startup::Logger;

UIFixBaseForm* PaymentTab::UIInfo::uiFixBaseForm() const {
    return prefab ? prefab->GetComponent<UIFixBaseForm>() : nullptr;
}

void PaymentTab::OnOpen(const UIFormDataPtr& data) {
    _preloadOpen = data && data->IsPreloadOpen;
}

void PaymentTab::ApplyItems(std::vector<TabData> tabs) {
    HidePage();
    m_showing = {};
    tabDatas = std::move(tabs);
    ApplyTableDatas();
}

void PaymentTab::OnSelect(int index) {
    Bar().SetSelectSlot(index);
    Bar().RefreshContent();
}

void PaymentTab::RefreshCurrentPrefabContainer() {
    auto* page = GetShowingPrefabComponent<IPaymentTabPrefab>();
    if (!page) return;
    page->RefreshUI();
    if (UIFixBaseForm* form = m_showing.uiFixBaseForm()) form->ExportOnOpen(m_showing.customData);
}

std::string PaymentTab::GetPrefabPath(const std::string& pageName) {
    return startup::AssetUtility::UI::GetUIPrefabAsset("TabContainerPrefab/" + pageName);
}

void PaymentTab::OnCreate() {
    if (!tabDatas.empty()) ApplyTableDatas();
}

void PaymentTab::OnDisable() {
    UIFixBaseForm* form = m_showing.uiFixBaseForm();
    if (form && form->Available()) form->ExportOnClose(m_showing.customData);
}

CommonItemList& PaymentTab::Bar() const {
    return base::Deref(GetComponentInChildren<CommonItemList>(true));
}

void PaymentTab::ApplyTableDatas() {
    std::vector<PaymentTabBottomItemData> buttons;
    for (const TabData& tab : tabDatas)
        buttons.push_back(
            {tab.icon, tab.selectIcon, tab.name, tab.prefabName, tab.m_RedDotRefresh, tab.m_RedDotSingleType, this});
    Bar().Show(buttons, {this, &PaymentTab::OnSelectItem}, 0);
    SetShown(&Bar(), tabDatas.size() > 1);
    FitTabsToNames();
}

// The tabs share the bar equally, but for one whose name has a word too long for its share: that one is made as wide as
// the word needs, and the others share what is left. A name may still wrap between its words.
void PaymentTab::FitTabsToNames() {
    const auto* flow = Bar().GetComponent<engine::LineLayout>();
    std::vector<std::pair<engine::LayoutItem*, float>> tabs;
    for (PaymentTabBottomItem* tab : Bar().GetComponentsInChildren<PaymentTabBottomItem>())
        if (auto* item = tab->GetComponent<engine::LayoutItem>(); item && tab->GetNode()->Parent() == Bar().GetNode())
            tabs.emplace_back(item, tab->WidthForName());
    if (!flow || tabs.empty()) return;
    float room =
        Bar().GetNode()->Size().x - flow->padding.Total().x - flow->spacing * static_cast<float>(tabs.size() - 1);
    // Not laid out yet: it is fitted when it gets its size.
    if (room <= 0) return;

    std::vector<bool> wide(tabs.size());
    for (bool widened = true; widened;) {
        widened = false;
        const auto sharing = static_cast<float>(std::ranges::count(wide, false));
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            if (wide[i] || sharing <= 1 || tabs[i].second <= room / sharing) continue;
            wide[i] = widened = true;
            room -= tabs[i].second;
            break;
        }
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].first->flex.x = wide[i] ? 0 : 1;
        tabs[i].first->preferredSize.x = wide[i] ? tabs[i].second : 0;
    }
}

void PaymentTab::OnSelectItem(int index) {
    const TabData tab = tabDatas.at(index); // A copy: the page may replace the tabs.
    LoadPrefab(tab, index);
    BindSelectItem(index, tab);
}

void PaymentTab::LoadPrefab(const TabData& tab, int index) {
    if (tab.prefabName.empty()) return Logger::Warning("Prefab name is empty.");
    if (std::exchange(m_showing.index, index) == index) return;

    engine::Node* page = prefabDict[tab.prefabName];
    if (page && page == m_showing.prefab && tab.customData == m_showing.customData) return;
    HidePage();
    if (page) return ShowPage(page, tab.customData, false);

    const auto onLoaded = [this, name = tab.prefabName](const std::string&, const engine::Asset& asset, float,
                                                        const base::Any&) {
        OnPageLoaded(name, asset.As<engine::Prefab>());
    };
    framework::Registry::Get<framework::ResourceComponent>().LoadAsset(GetPrefabPath(tab.prefabName),
                                                                       {.success = {this, onLoaded}});
}

void PaymentTab::OnPageLoaded(const std::string& pageName, const engine::PrefabPtr& prefab) {
    // The player may have moved on while it loaded. The page is then built when its tab is next chosen.
    if (m_showing.index < 0 || tabDatas.at(m_showing.index).prefabName != pageName || prefabDict[pageName]) return;

    engine::Node* page = prefab->Instantiate(GetNode()->Parent());
    prefabDict[pageName] = page;
    GetNode()->SetAsLastSibling();
    if (!page->GetComponent<IPaymentTabPrefab>())
        Logger::Error<PaymentTab>("Prefab: " + pageName + " does not implement IPaymentTabPrefab interface.");
    ShowPage(page, tabDatas[m_showing.index].customData, true);
}

void PaymentTab::ShowPage(engine::Node* page, const std::string& customData, bool isNew) {
    m_showing.prefab = page;
    m_showing.customData = customData;
    const base::Any userData = customData;
    page->SetActive(true);

    auto* content = page->GetComponent<IPaymentTabPrefab>();
    if (!content) return;
    if (isNew) content->ContainerOnInit(FormData(userData));
    content->SetCustomData(FormData(userData, _preloadOpen));
    content->RefreshUI();

    if (auto* form = page->GetComponent<UIFixBaseForm>()) {
        if (isNew) form->ExportOnInit(userData);
        // A page that arrives after its host has closed is opened when the host is next enabled.
        if (IsActiveAndEnabled()) form->ExportOnOpen(userData);
    }
    // The page sorts with its host.
    if (auto* canvas = page->GetComponent<engine::Canvas>()) canvas->overrideSorting = false;
}

void PaymentTab::HidePage() {
    UIFixBaseForm* form = m_showing.uiFixBaseForm();
    SetShown(std::exchange(m_showing.prefab, nullptr), false);
    if (form && form->Available()) form->ExportOnClose(m_showing.customData);
}

void PaymentTabBottomItem::ShowByData() {
    if (RedDot && RedDotItem && !_data.RedDotRefresh.empty())
        RedDotItem->ResetRedDotRefreshFromList(RedDot->GetNode(), _data.RedDotRefresh, _data.RedDotSingleType);
    if (TxtName && !_data.Name.empty())
        TxtName->SetText(_data.Name);
    else
        Logger::Error<PaymentTab>("PaymentTabBottomItemData Name is null");
}

float PaymentTabBottomItem::WidthForName() {
    if (!TxtName) return 0;
    const engine::Node& label = *TxtName->GetNode();
    // The margins of a name that stretches across its tab.
    const float margins = label.AnchorMax().x > label.AnchorMin().x ? -label.SizeDelta().x : 0;
    float widest = 0;
    for (const std::string& word : base::Tokens(TxtName->Text())) {
        engine::TextBlock block;
        block.Set(word, TxtName->style);
        widest = std::max(widest, block.Measure().x);
    }
    return std::ceil(widest + margins);
}

void PaymentTabBottomItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (Icon) Icon->sprite = selected && _data.SelectIcon ? _data.SelectIcon : _data.Icon;
    SetShown(SelectBg, selected);
}

} // namespace ui
