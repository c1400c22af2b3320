/*
 * Lists the gems that can be merged and sends the merge, and in a second popup lists the summed
 * attributes of the set gems. The merge popup holds two views of the same gems: single units in
 * _gemConfigItems for the request, and copies merged by kind for display. Its reply handler shows
 * the awards, refreshes the bag of an open character form and closes.
 */
#include "screens/character/gems/GemOverviewForms.h"

#include "playerdata/growth/AttributeServerData.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterForm.h"
#include "server/commands/WebApi.h"
#include "server/routing/ItemServerData.h"
#include "shell/data/DataUtil.h"
#include "ui/item/Creator.h"

namespace screens {

// Each call replaces the cached units that Btn_SubmitEvent later sends, so a reference from an
// earlier call sees the new contents.
const std::vector<ItemPtr>& UIGemComposeForm::GetComposeGemItems() {
    return _gemConfigItems = server::Block<server::ItemServerData>().GetCanComposeGemItems();
}

std::vector<ItemPtr> UIGemComposeForm::MergeItemAmount(const std::vector<ItemPtr>& units) {
    std::vector<ItemPtr> kinds;
    for (const ItemPtr& unit : units) {
        const auto known = std::ranges::find(kinds, unit->item_id, &server::Item::item_id);
        // The first unit of a kind is copied, so that adding up leaves the source record alone:
        // units 7, 9, 7 of amount 1 give 7 with amount 2 and 9 with amount 1.
        if (known == kinds.end())
            kinds.push_back(std::make_shared<server::Item>(*unit));
        else
            (*known)->amount += unit->amount;
    }
    return kinds;
}

void UIGemComposeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const std::vector<ItemPtr> gems = MergeItemAmount(GetComposeGemItems());
    SetShown(m_Trans_nocontent, !CheckRefresh(gems));
    SetShown(m_Trans_ScrollView, CheckRefresh(gems));
    // With nothing to merge the button only says so.
    shell::DataUtil::SetUIGray(m_Btn_Submit->GetNode(), !CheckRefresh(gems));
    BagEntries slots;
    for (const ItemPtr& gem : gems)
        slots.emplace_back(gem->item_id, gem->amount, ui::ItemOptions{.Data = gem});
    ui::Creator::CreateItemList(slots, ItemList);
}

void UIGemComposeForm::Btn_SubmitEvent() {
    if (_gemConfigItems.empty()) return ui::UIExtension::OpenTips("No Gems Available for Merging");
    // Ids repeat, one for each unit: units 7, 9, 7 send three ids, not two.
    std::vector<int> itemIds;
    for (const ItemPtr& unit : _gemConfigItems)
        itemIds.push_back(unit->item_id);
    server::Api().gem_compose(itemIds, {this, &UIGemComposeForm::OnMerged});
}

void UIGemComposeForm::OnMerged(const base::Json& awards) {
    ShowAwards(awards);
    if (auto* character = ui::UIExtension::GetUI<UICharacterForm>(EUIFormId::UICharacterForm))
        character->RefreshBagList();
    Close();
}

void UIGemComposeForm::Btn_CloseEvent() {
    Close();
}

void UIGemComposeForm::Btn_CancelEvent() {
    Close();
}

void GemAttributeItem::ShowByData() {
    SetText(TitleTxt, _data.ShowString);
}

void UIGemAttributeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    using playerdata::AttributeServerData;
    std::vector<GemAttributeItemData> rows;
    // A missing cache and an empty one both end in the no-content note.
    if (const auto sums =
            server::Block<AttributeServerData>().GetAttributeCache(AttributeServerData::AttributeCacheTypeEnum::Gem))
        for (const auto& [attribute, amount] : *sums)
            rows.push_back({GainText(attribute, amount)});
    SetShown(m_Trans_nocontent, rows.empty());
    ItemList->Show(rows);
}

void UIGemAttributeForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
