/*
 * Runs the form that shares chests out among their choices and the one that only lists what they
 * hold. Refresh turns the chest's item row into choices; a row's plus or minus changes its data
 * and has the parent form count again from all rows. Ensure sends the chosen counts to the server,
 * and the reply opens the award popup, runs the stored refresh action and closes the form. The
 * choice rows look their form up among their parents, so they work only inside it.
 */
#include "ui/forms/SelfSelectBoxForms.h"

#include "base/Context.h"
#include "config/content/ItemTables.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"
#include "ui/params/AwardData.h"

namespace ui {
namespace {

// A type of its own for base::Static to look up: one action that outlives any single opening of
// the form.
struct RefreshCharacterUI : base::Action<> {};

// An id that neither table has leaves an empty tile.
void ShowTile(const ItemRow& row, engine::Image* icon, engine::Image* background) {
    // Only the icon is hidden; the background keeps the sprite it had.
    SetShown(icon, bool(row));
    if (!row) return;
    SetSpriteByPrefix(icon, row.Icon);
    SetSpriteByPrefix(background, row.Background());
}

// A ResourceId that cannot be parsed gives an empty list, so the form shows no choices instead of
// failing.
ItemPairs ContentsOf(const config::ItemConfig& chest) {
    return startup::StringUtils::StringToTupleList(chest.ResourceId).value_or(ItemPairs{});
}

} // namespace

// Shared, so that the count a row writes lands in the same object the list was given.
std::shared_ptr<SelfSelectBoxItemData> SelfSelectBoxItemData::Create(int itemId) {
    return std::make_shared<SelfSelectBoxItemData>(itemId, ItemRow::Require(itemId, typeid(SelfSelectBoxItemData)));
}

void SelfSelectBoxItem::ShowByData() {
    ShowTile(_data->Row, _icon, _iconBg);
    SetText(_nameText, _data->Row.Name);
    SetText(_numText, _data->SelectNum);
}

void SelfSelectBoxItem::OnPlusBtn() {
    const auto& form = base::Deref(GetComponentInParent<UISelfSelectBoxForm>());
    // Tests the total and not this row's own count: with 5 chests shared out as 3 and 2, plus is
    // refused on both rows.
    if (form.TotalSelectNum >= form.ItemCount) return UIExtension::OpenTips("You Have Insufficient Chests!");
    SetCount(_data->SelectNum + 1);
}

void SelfSelectBoxItem::OnMinusBtn() {
    SetCount(std::max(_data->SelectNum - 1, 0));
}

void SelfSelectBoxItem::SetCount(int count) {
    // Written before the form is told, because the form adds up the rows' data.
    _data->SelectNum = count;
    SetText(_numText, count);
    base::Deref(GetComponentInParent<UISelfSelectBoxForm>()).OnSelectNumChange();
}

void UISelfSelectBoxForm::SetRefreshCharacterAction(base::Action<> refreshCharacterUI) {
    base::Static<RefreshCharacterUI>() = {std::move(refreshCharacterUI)};
}

void UISelfSelectBoxForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (const auto chest = UserData<ItemMonoDataPtr>()) Refresh(**chest);
}

void UISelfSelectBoxForm::Refresh(const ItemMonoData& chest) {
    ItemCount = chest.ItemCount;
    _itemId = chest.ItemId;
    SetText(m_TxtM_num, ItemCount);

    const ItemRow row = ItemRow::Find(_itemId);
    ShowTile(row, m_Img_icon, m_Img_bg);
    SetText(m_TxtM_title, row.Name);
    std::vector<std::shared_ptr<SelfSelectBoxItemData>> choices;
    for (const auto& [id, count] : row.Item ? ContentsOf(*row.Item) : ItemPairs{})
        choices.push_back(SelfSelectBoxItemData::Create(id));
    m_ItemList_SelfAward->Show(choices);
    // Has to follow Show, as it counts the rows just made. New choices start at 0, so 5 chests
    // read 0/5.
    OnSelectNumChange();
}

void UISelfSelectBoxForm::OnSelectNumChange() {
    // Counted afresh each time rather than adjusted, so the total cannot drift away from the rows.
    TotalSelectNum = 0;
    for (const auto& [index, count] : Choices())
        TotalSelectNum += count;
    m_TxtM_Count->SetText(base::Format("<color=yellow>{0}</color>/{1}", TotalSelectNum, ItemCount));
}

// Rows with 0, 2 and 1 chests give two pairs, with counts 2 and 1. Each pair carries the row's
// index, so leaving out the empty row does not renumber the others.
std::vector<std::pair<int, int>> UISelfSelectBoxForm::Choices() const {
    std::vector<std::pair<int, int>> choices;
    for (const SelfSelectBoxItem* row : m_ItemList_SelfAward->GetAllItem<SelfSelectBoxItem>())
        if (row->Data()->SelectNum != 0) choices.emplace_back(row->Index(), row->Data()->SelectNum);
    return choices;
}

void UISelfSelectBoxForm::Btn_EnsureEvent() {
    // Tested here so that no request goes out with nothing chosen.
    if (TotalSelectNum == 0) return UIExtension::OpenTips("Please Select the Item to Obtain");
    server::Api().use_item(_itemId, TotalSelectNum, shell::DataUtil::TupleToArray(Choices()),
                           {this, &UISelfSelectBoxForm::SuccessCallBack});
}

void UISelfSelectBoxForm::SuccessCallBack(const base::Json& reply) {
    shell::DataUtil::OpenUIAward(reply);
    Btn_ReturnEvent();
}

// Unlike Btn_CloseEvent it also has the bag redrawn, which is why SuccessCallBack leaves through
// here after chests were spent.
void UISelfSelectBoxForm::Btn_ReturnEvent() {
    base::Static<RefreshCharacterUI>()();
    Close();
}

void UISelfSelectBoxForm::Btn_CloseEvent() {
    Close();
}

void SelfSelectBoxDetailItem::ShowByData() {
    ShowTile(_data.Row, _icon, _iconBg);
    SetText(_numText, _data.ItemCount);
}

void UISelfSelectBoxDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto chest = UserData<ChestContentsData>();
    chest ? Refresh(chest->first, chest->second) : Close();
}

void UISelfSelectBoxDetailForm::Refresh(int itemId, int amount) {
    const ItemRow chest = ItemRow::Find(itemId);
    // The description and the contents both come from Item, so without one there is nothing to
    // show.
    if (!chest.Item) return Close();
    ShowTile(chest, m_Img_icon, m_Img_bg);
    SetText(m_TxtM_Title, chest.Name);
    SetText(m_TxtM_Des, chest.Item->Describe);
    SetText(m_TxtM_num, amount);

    std::vector<SelfSelectBoxDetailItemData> contents;
    // The count is widened before multiplying: 50,000 of an item in each of 50,000 chests makes
    // 2,500,000,000, too many for a 32-bit int.
    for (const auto& [id, count] : ContentsOf(*chest.Item))
        contents.push_back({ItemRow::Require(id, typeid(SelfSelectBoxDetailItemData)), std::int64_t{count} * amount});
    m_ItemList_SelfAward->Show(contents);
}

void UISelfSelectBoxDetailForm::Btn_CloseEvent() {
    Close();
}

} // namespace ui
