#include "ui/tabs/PaymentTab.h"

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

#include <algorithm>
#include <cmath>
#include <numeric>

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

namespace {

// The level at which each width is raised to it, or with `cut` cut to it, where it lies on the wrong side, so that the
// widths come to `room` in all.
float LevelFor(std::vector<float> widths, float room, bool cut) {
    std::ranges::sort(widths);
    // A cut leaves the narrowest as they are, a rise the widest.
    if (!cut) std::ranges::reverse(widths);
    for (std::size_t kept = 0;; ++kept) {
        const float level = room / static_cast<float>(widths.size() - kept);
        if (kept + 1 == widths.size() || (cut ? level <= widths[kept] : level >= widths[kept])) return level;
        room -= widths[kept];
    }
}

float Sum(const std::vector<float>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0.0f);
}

} // namespace

// The tabs share the bar equally, but for one whose name needs more room than its share to show whole at its full size,
// on one line where the bar has room for every name so: that one gets what it needs, and the others share the rest.
// Where not all fit so, each name may wrap, and then shrink as far as its style lets it; and where even that is too
// wide, the widest tabs are narrowed alike and their names shrink further, so that every tab stays within the bar.
void PaymentTab::FitTabsToNames() {
    const auto* flow = Bar().GetComponent<engine::LineLayout>();
    std::vector<std::pair<engine::LayoutItem*, PaymentTabBottomItem*>> tabs;
    for (PaymentTabBottomItem* tab : Bar().GetComponentsInChildren<PaymentTabBottomItem>())
        if (auto* item = tab->GetComponent<engine::LayoutItem>(); item && tab->GetNode()->Parent() == Bar().GetNode())
            tabs.emplace_back(item, tab);
    if (!flow || tabs.empty()) return;
    const float room =
        Bar().GetNode()->Size().x - flow->padding.Total().x - flow->spacing * static_cast<float>(tabs.size() - 1);
    // Not laid out yet: it is fitted when it gets its size.
    if (room <= 0) return;

    std::vector<float> line, full, least;
    for (const auto& [item, tab] : tabs) {
        line.push_back(tab->WidthForName(tab->NameSize(), false));
        full.push_back(tab->WidthForName(tab->NameSize(), true));
        least.push_back(tab->WidthForName(tab->SmallestNameSize(), true));
    }
    const std::vector<float>& needs = Sum(line) <= room ? line : Sum(full) <= room ? full : least;
    const bool cut = Sum(needs) > room;
    const float level = LevelFor(needs, room, cut);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto& [item, tab] = tabs[i];
        const float width = cut ? std::min(needs[i], level) : std::max(needs[i], level);
        item->flex.x = 0;
        item->preferredSize.x = width;
        tab->ShrinkNameTo(width < needs[i] ? tab->NarrowedNameShare(width, needs[i]) : 1);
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

float PaymentTabBottomItem::NameSize() const {
    return TxtName ? TxtName->style.size : 0;
}

float PaymentTabBottomItem::SmallestNameSize() {
    if (!TxtName) return 0;
    const float least = m_layoutMinSize.value_or(TxtName->style.minSize);
    return least > 0 ? std::min(least, TxtName->style.size) : TxtName->style.size;
}

float PaymentTabBottomItem::NameMargins() const {
    if (!TxtName) return 0;
    const engine::Node& label = *TxtName->GetNode();
    // A name that stretches across its tab keeps these from its sides.
    return label.AnchorMax().x > label.AnchorMin().x ? -label.SizeDelta().x : 0;
}

float PaymentTabBottomItem::WidthForName(float size, bool wrapped) {
    if (!TxtName || TxtName->Text().empty()) return NameMargins();
    engine::TextStyle style = TxtName->style;
    style.size = size;
    style.minSize = 0;
    style.ellipsis = false;
    engine::TextBlock block;
    block.Set(TxtName->Text(), style);
    const float height = TxtName->GetNode()->Size().y;
    const auto fits = [&](float width) {
        return !block.Overflows({width, height}) && block.WordBreaks({width, height}).empty();
    };
    // On one line; and if it may wrap, the narrowest that it still fits, found by halving.
    float wide = std::ceil(block.Measure().x) + 1;
    if (wrapped && style.wrap && fits(wide))
        for (float narrow = 0; wide - narrow > 0.5f;) {
            const float middle = (wide + narrow) / 2;
            (fits(middle) ? wide : narrow) = middle;
        }
    return std::ceil(wide + NameMargins());
}

float PaymentTabBottomItem::NarrowedNameShare(float width, float need) const {
    const float margins = NameMargins();
    return std::clamp((width - margins) / std::max(need - margins, 1.0f), 0.05f, 1.0f);
}

void PaymentTabBottomItem::ShrinkNameTo(float share) {
    if (!TxtName) return;
    if (!m_layoutMinSize) m_layoutMinSize = TxtName->style.minSize;
    TxtName->style.minSize = share < 1 ? SmallestNameSize() * share : *m_layoutMinSize;
}

void PaymentTabBottomItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (Icon) Icon->sprite = selected && _data.SelectIcon ? _data.SelectIcon : _data.Icon;
    SetShown(SelectBg, selected);
}

} // namespace ui
