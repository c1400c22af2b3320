/*
 * Draws an item or a piece of equipment in a slot and decides what a tap does. Show, the InitWith
 * functions and list binding lead to Init, which swaps the model, draws it through the
 * OnSomeFuncShow overload that fits the row found, and wires the button. When a list handles the
 * tap, Select opens the popup or passes the selection on. Whether the slot is selected is kept in
 * the model, which a list record may share.
 */
#include "ui/item/ItemMono.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "server/records/ItemRecords.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace ui {
namespace {

using shell::QualityPrefix;
using shell::DataUtil::GetQuality;

// The icon's share of the slot's width and height. The anchors run from 0.5 - 0.3 = 0.2 to 0.5 +
// 0.3 = 0.8, so a slot 100 wide gets an icon 60 wide.
constexpr float kIconShare = 0.6f;

void ShowSprite(engine::Image* image, bool shown, const std::string& spriteName) {
    SetShown(image, shown);
    if (image && shown) SetSpriteByPrefix(image, spriteName);
}

// This model does not come from Creator, so IsCreated stays false and Clear leaves it to its
// shared_ptr instead of the pool.
ItemMonoDataPtr OnePiece(int equipmentId, base::Any data, bool showCount) {
    const auto piece = std::make_shared<ItemMonoData>();
    piece->Create({equipmentId, 1, ItemMonoData::CreateCustomData(std::move(data), showCount)});
    return piece;
}

} // namespace

void ItemMono::Init(ItemMonoDataPtr data) {
    // Showing the same model again must not release it, since it is about to be drawn.
    if (data != _itemMonoData) Clear();
    _itemMonoData = std::move(data);
    if (!_itemMonoData) return;

    // ItemRow finds a row of one kind at most, so no more than one overload draws. With neither,
    // just the button is rewired.
    if (const auto& row = _itemMonoData->EquipmentConfig; row.IsSome()) OnSomeFuncShow(*row.Value());
    if (const auto& row = _itemMonoData->Config; row.IsSome()) OnSomeFuncShow(*row.Value());
    WireButton();
}

void ItemMono::Show(int id, int amount, ItemOptions options) {
    Init(Creator::Create({id, amount, std::move(options)}));
}

void ItemMono::InitWithEquipmentId(int equipmentId) {
    Init(OnePiece(equipmentId, equipmentId, true));
}

void ItemMono::InitWithEquimpent(const std::shared_ptr<server::Equipment>& equipment) {
    // The given piece travels in the options' Data. EquipmentServer is looked up by id and can be
    // another piece with the same id.
    Init(OnePiece(base::Deref(equipment).equipment_id, equipment, true));
}

void ItemMono::InitWithEquimentConfig(const config::EquipmentConfig* row) {
    Init(OnePiece(base::Deref(row).EquipmentId, row, false));
}

void ItemMono::ShowLock(bool show) {
    SetShown(m_LockGo, show);
}

void ItemMono::ClearNew() {
    SetShown(m_NewTagGo, false);
}

void ItemMono::Clear() {
    Creator::Release(_itemMonoData);
}

void ItemMono::ShowItemDetail() {
    if (_itemMonoData) shell::DataUtil::OpenItemDetail(_itemMonoData->ItemId);
}

void ItemMono::CustomActionWithoutItemList() {
    // The local pointer keeps the model object alive if the action makes the slot show something
    // else.
    if (const ItemMonoDataPtr data = _itemMonoData) data->CustomOptions.CustomAction(_currentIndex, true, this);
}

void ItemMono::BindData(int currentIndex, CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    // A record with its own bind action has already run it in the base call; others carry the
    // model as their value.
    if (data && !data->OnBindDataAction) Init(data->GetData<ItemMonoDataPtr>());
}

void ItemMono::Select(bool selected) {
    const ItemMonoDataPtr data = _itemMonoData;
    if (data) {
        switch (data->CustomOptions.SelectType) {
        case ItemMonoSelectType::None: data->isSelected = false; break;
        case ItemMonoSelectType::Single: data->isSelected = selected; break;
        // Gaining the selection toggles and losing it changes nothing: selected, deselected,
        // selected gives true, true, false. The mark therefore survives when another row is
        // picked.
        case ItemMonoSelectType::Multiple: data->isSelected ^= selected; break;
        }
        SetShown(m_Selected, data->isSelected);
    }
    CommonItem::Select(selected);
    if (selected && data && !data->CustomOptions.CustomAction) ShowItemDetail();
}

void ItemMono::OnSomeFuncShow(const config::ItemConfig& row) {
    const ItemOptions& options = _itemMonoData->CustomOptions;
    ShowCommonParts(row.Icon, row.ItemQuality);
    SetText(m_TextName, row.Name);
    SetShown(m_TextCount, options.ItemCount && _itemMonoData->PackageClass != EItemPackageClass::Equipment);
    SetText(m_TextCount, shell::Util::FormatInt(_itemMonoData->ItemCount));
    ShowSprite(m_EquTypeImg, _itemMonoData->PackageClass == EItemPackageClass::Gem,
               GetQuality(QualityPrefix::ItemClass, row.EquipmentClass));
    SetShown(ImgPhase, false);
    SetShown(m_TextPhase, false);
    ShowLock(options.IsShowLock);
}

void ItemMono::OnSomeFuncShow(const config::EquipmentConfig& row) {
    ShowCommonParts(row.Icon, row.EquipmentQuality);
    SetText(m_TextName, row.Name);
    SetShown(m_TextCount, false);
    SetShown(m_EquTypeImg, false);
    SetShown(ImgPhase, true);
    SetShown(m_TextPhase, true);
    SetText(m_TextPhase, fmt::format("T{}", row.Phase));
    SetShown(m_Selected, false);
    // Equipment ignores IsShowLock, so a caller that wants the lock has to call ShowLock after
    // Init.
    ShowLock(false);
}

void ItemMono::OnCreate() {
    if (!m_ItemIconImg) return;
    // By anchors, so that the icon also follows a size that a grid gives the slot later.
    engine::Node* icon = m_ItemIconImg->GetNode();
    icon->SetAnchors(base::Vec2(0.5f - kIconShare / 2), base::Vec2(0.5f + kIconShare / 2));
    icon->SetSizeDelta({0, 0});
}

void ItemMono::OnDestroy() {
    Clear();
}

void ItemMono::ShowCommonParts(const std::string& icon, int quality) {
    const ItemOptions& options = _itemMonoData->CustomOptions;
    ShowSprite(m_ItemIconBgImg, options.ItemIconBg, GetQuality(QualityPrefix::ItemBg, quality));
    ShowSprite(m_ItemIconImg, options.ItemIcon, icon);
    SetShown(m_RedDotImg, options.ItemRedDot);
    SetShown(m_AwardDoneCover, options.IsAwardDone);
    SetShown(m_NewTagGo, options.IsNew);
}

void ItemMono::WireButton() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    const base::Action<> showDetail{this, &ItemMono::ShowItemDetail};
    const base::Action<> runCustomAction{this, &ItemMono::CustomActionWithoutItemList};
    // Init runs again when a slot is reused, so both handlers come off first; otherwise one tap
    // would run several.
    button->onClick.Remove(showDetail);
    button->onClick.Remove(runCustomAction);

    // A list selects its row on a tap, and that does the rest: one tap must not claim or buy twice.
    const engine::Node* parent = GetNode()->Parent();
    if (!_itemMonoData->CustomOptions.CustomAction) {
        if (!parent || !parent->GetComponent<CommonItemList>()) button->onClick.Add(showDetail);
    } else if (!_itemData || _itemData->OnSelectedAction != _itemMonoData->CustomOptions.CustomAction) {
        button->onClick.Add(runCustomAction);
    }
}

} // namespace ui
