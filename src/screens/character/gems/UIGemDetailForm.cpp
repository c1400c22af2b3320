/*
 * Runs three linked popups: the details of a gem in the bag, its recutting, and a weapon it helps.
 * The detail form keeps the bag record in _item and redraws from it in RefreshData when the server
 * has answered. Setting a gem either fills the first free socket or lets the player choose one
 * while ChooseGo is shown. The rebuild form keeps a config row instead and moves on to the gem
 * that the recut yields. Both redraw the character screen after a change.
 */
#include "screens/character/gems/UIGemDetailForm.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/gems/GemUtil.h"
#include "screens/character/guides/UIGemGuideForm.h"
#include "server/commands/WebApi.h"
#include "server/records/ItemRecords.h"
#include "shell/constants/BasicName.h"
#include "ui/item/ItemMono.h"

namespace screens {
namespace {

// Form data may exist without a value in it, so both are tested.
bool HasUserData(const ui::UIFixBaseForm& form) {
    return form.GetUIFormData() && form.GetUIFormData()->UserData.HasValue();
}

} // namespace

void UIGemDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!HasUserData(*this)) return CloseWithError(this, "data.UserData is null");
    const auto item = UserData<ItemPtr>();
    if (!item) return CloseWithError(this, "data.UserData is not ItemConfig");
    // An earlier opening may have left the choice of a socket on, and in that state a click on a
    // socket sends a request.
    CloseChooseGo();
    RefreshData(*item);
}

void UIGemDetailForm::RefreshData(ItemPtr item) {
    // Without a new record the kept one is redrawn, which is how the server callbacks use it. A
    // null does not overwrite _item.
    if (item) _item = std::move(item);
    const config::ItemConfig* gem = _item ? Tb().TbItem->GetOrDefault(_item->item_id) : nullptr;
    if (!gem) return Logger::Error("itemConfig is null");
    ShowQuality(m_NameFontComp, gem->ItemQuality, gem->Name);
    ItemMono->Show(gem->ItemId, 0, {.ItemCount = false, .Data = gem});
    ShowQualityName(m_QualityName, gem->ItemQuality);
    FollowAmounts(m_amounts, {gem->ItemId}, {this, &UIGemDetailForm::ShowCount});
    // Draws the amount at once. The same method is also the callback given to FollowAmounts.
    ShowCount();
    ui::SetSpriteByPrefix(m_Img_EquClass, gem->EquipmentClassIconPath());
    SetText(m_TxtM_EquClass, Tb().TbEquipment->GetEquipmentClassName(gem->EquipmentClass));
    EffectItemList->Show(GemUtil::GetGemAttributeCommonItemApplyData(gem));

    std::vector<EquGemInfoData> sockets;
    // The place in this list is the socket number that OnSelectGemInfoItem sends, so empty sockets
    // must keep their entries.
    for (const int gemId : GemUtil::GetSockets(gem->EquipmentClass))
        sockets.emplace_back(Tb().TbItem->GetOrDefault(gemId));
    GemInfoItemList->Show(sockets, {this, &UIGemDetailForm::OnSelectGemInfoItem});

    SetShown(m_Btn_Rebuild, GemUtil::CanRebuild(*gem));
    // The button for setting the gem goes away once the class holds a gem with this id.
    SetShown(m_Btn_Add, !GemUtil::GetIsHasSameGemInEquipment(gem->ItemId, gem->EquipmentClass));
    m_Img_Lock->sprite = _item->bool_lock == 1 ? m_LockSprite : m_UnLockSprite;
    WeaponList->Show(GemUtil::GetGemEffectWeaponConfigsItemData(gem));
    SetShown(WeaponList, !gem->EffectWeapon.empty());
}

void UIGemDetailForm::ShowCount() {
    if (_item) SetText(m_TxtM_Count, shell::Util::FormatInt(OwnedAmount(_item->item_id)));
}

void UIGemDetailForm::Btn_AddEvent() {
    const std::vector<int> sockets = GemUtil::GetSockets(_item->GetItemConfig().EquipmentClass);
    // Sockets {12, 0, 0} send index 1. With {12, 15, 18} none is free, so ChooseGo appears and the
    // next click on a socket gives the index. Without a cell the list is empty, and nothing is
    // sent or offered.
    if (const auto free = std::ranges::find(sockets, 0); free != sockets.end())
        SendGemInlaidRequest(static_cast<int>(free - sockets.begin()));
    else
        SetShown(ChooseGo, !sockets.empty());
    if (UIGemGuideForm* guide = UIGemGuideForm::GetShowingGuideForm()) guide->Next();
}

void UIGemDetailForm::OnSelectGemInfoItem(int index) {
    // Outside the choice the sockets are just for looking at, and a click does nothing.
    if (ChooseGo->ActiveSelf()) SendGemInlaidRequest(index);
}

void UIGemDetailForm::SendGemInlaidRequest(int index) {
    server::Api().gem_inlaid(_item->item_id, index, {this, &UIGemDetailForm::OnInlaid});
}

void UIGemDetailForm::OnInlaid() {
    RefreshData();
    UICharacterFormUtil::RefreshCharacterUI();
    CloseChooseGo();
    // While gems of this kind are left the form stays open to set another. With the last one gone
    // it closes.
    if (OwnedAmount(_item->item_id) <= 0) Close();
}

void UIGemDetailForm::Btn_LockEvent() {
    const bool lock = _item->bool_lock != 1;
    // The reply puts a new record in the bag, so the one kept here has to be told.
    const auto onLocked = [this, item = _item, lock] {
        UICharacterFormUtil::RefreshCharacterUI();
        // Marks the captured record, even if _item has changed since the request. It must come
        // before RefreshData, which picks the lock sprite from bool_lock.
        item->bool_lock = lock;
        RefreshData();
    };
    server::Api().lock_item(_item->id, lock, "item", {this, onLocked});
}

void UIGemDetailForm::Btn_RebuildEvent() {
    // A recut uses the gem up, perhaps the last one.
    const auto onBack = [this] { OwnedAmount(_item->item_id) > 0 ? RefreshData() : Close(); };
    // The rebuild form reads a pointer to the config row from its user data, not the bag record.
    OpenForm(EUIFormId::UIGemRebuildForm, &_item->GetItemConfig(), {Showing(), onBack});
}

void UIGemDetailForm::CloseChooseGo() {
    SetShown(ChooseGo, false);
}

void UIGemDetailForm::CoverClose() {
    Close();
}

void UIGemRebuildForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _itemConfig = UserData<const config::ItemConfig*>().value_or(nullptr);
    Refresh();
}

void UIGemRebuildForm::Refresh() {
    // Stays false until ShowMaterial has compared the amounts, so that either early exit below
    // leaves Btn_SubmitEvent blocked.
    _isEnoughResource = false;
    if (!_itemConfig) return CloseWithError(this, "data or UserData is null");
    // OnRebuilt comes through here too, so the gem that a recut yields has to pass the same test.
    if (!GemUtil::CanRebuild(*_itemConfig)) return CloseWithError(this, "_itemConfig.ItemQuality < minQuality");
    ItemMono->Show(_itemConfig->ItemId, 1, {.ItemCount = false});
    AttributeItemList->Show(GemUtil::GetGemAttributeCommonItemApplyData(_itemConfig));
    const int material = Tb().TbBasic->GetIntValue(shell::BusinessConstants::BasicName::GEM_REBUILD_ITEM);
    FollowAmounts(m_amounts, {material}, {this, &UIGemRebuildForm::ShowMaterial});
    ShowMaterial();
}

void UIGemRebuildForm::ShowMaterial() {
    namespace Key = shell::BusinessConstants::BasicName;
    _isEnoughResource = false;
    // The amount callback may come while no gem is kept, and the price depends on the gem's
    // quality.
    if (!_itemConfig) return;
    const int material = Tb().TbBasic->GetIntValue(Key::GEM_REBUILD_ITEM);
    const int quality = _itemConfig->ItemQuality;
    // Qualities 7 and 6 have their own price, and all others take that of quality 5. With a need
    // of 20, owning 20 is enough and shows in white, while 19 shows in red.
    const int need = Tb().TbBasic->GetIntValue(quality == 7   ? Key::GEM_REBUILD_AMOUNT_QUALITY7
                                               : quality == 6 ? Key::GEM_REBUILD_AMOUNT_QUALITY6
                                                              : Key::GEM_REBUILD_AMOUNT_QUALITY5);
    _isEnoughResource = OwnedAmount(material) >= need;
    shell::DataUtil::SetItemIcon(material, m_Img_Resource);
    SetText(m_TxtM_ResourceAmount, shell::Util::FormatInt(OwnedAmount(material)) + "/" + shell::Util::FormatInt(need));
    m_TxtM_ResourceAmount->color = _isEnoughResource ? base::kWhite : base::Color::Rgb(0xFF0000);
}

void UIGemRebuildForm::Btn_SubmitEvent() {
    // The flag is true only while a gem is kept, so this test also covers the use of _itemConfig
    // in the request.
    if (!_isEnoughResource) return ui::UIExtension::OpenTips("Insufficient resources");
    server::Api().gem_rebuild(_itemConfig->ItemId, {this, &UIGemRebuildForm::OnRebuilt});
}

void UIGemRebuildForm::OnRebuilt(const base::Json& data) {
    const base::Json::json_pointer newGem("/0/0");
    // The new gem's id is the first element of the first element: [[5012]] gives 5012. Without a
    // number there the form stays as it was.
    if (!data.contains(newGem) || !data[newGem].is_number()) return;
    // The result takes the place of the old gem, so another submit recuts the new one. An id
    // without a row becomes null, and Refresh then closes the form with an error.
    _itemConfig = Tb().TbItem->GetOrDefault(data[newGem].get<int>());
    Refresh();
    UICharacterFormUtil::RefreshCharacterUI();
}

void UIGemRebuildForm::Btn_CloseEvent() {
    Close();
}

void UIGemEffectWeaponForm::OnInit(const base::Any& userData) {
    // Set ahead of the base's OnInit, so that both values are already in place when it runs.
    PopupNeedAutoMask = IsShowAnim = false;
    UIFixBaseForm::OnInit(userData);
}

void UIGemEffectWeaponForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!HasUserData(*this)) return Close();
    const auto* weapon = UserData<const config::WeaponConfig*>().value_or(nullptr);
    SetText(m_TxtM_Name, weapon ? weapon->Name : "Greatsword");
    SetText(m_TxtM_Des, weapon ? weapon->Description
                               : "A magical greatsword, sharp as a razor, cutting through steel like butter!");
    ui::SetSpriteByPrefix(m_Img_Icon, weapon ? weapon->Icon : GemUtil::kBladeSprite);
}

void UIGemEffectWeaponForm::Btn_bgEvent() {
    Close();
}

} // namespace screens
