/*
 * Shows one worn piece. Opening checks the parameter, keeps its piece, cell and ownership flag,
 * and fills the head, the gem list and the attribute card at once, so a tab change only switches
 * visibility. Removing a gem runs from the list item through the action in its data to
 * OnUninstallGem, which sends the request and redraws the sockets in the callback. The ownership
 * flag decides whether removing and strengthening are offered.
 */
#include "screens/character/equipment/UIEquipmentDetailForm.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/gems/GemUtil.h"
#include "server/commands/WebApi.h"
#include "server/records/ItemRecords.h"
#include "ui/item/ItemMono.h"

namespace screens {

void UIEquipmentDetailTabComp::SetActive(bool isActive) {
    m_Bg->sprite = isActive ? m_SelectSprite : m_NormalSprite;
    SetShown(m_Arrow, isActive);
}

void EquipmentGemItem::ShowByData() {
    const bool isEmpty = _data.GemItemId == 0;
    SetShown(m_ContentContainer, !isEmpty);
    SetShown(m_EmptyContainer, isEmpty);
    if (isEmpty) return;
    m_ItemMono->Show(_data.GemItemId, 1);
    m_ItemList->Show(GemUtil::GetGemAttributeCommonItemApplyData(_data.GemItemConfig));
    SetShown(m_BtnUninstall, _data.IsSelf);
}

void EquipmentGemItem::OnUninstall() {
    // The class comes from the gem's row, so an id without a row in the item table sends nothing.
    if (_data.GemItemConfig) _data.OnUninstallGem(_data.GemItemConfig->EquipmentClass, _currentIndex);
}

void UIEquipmentDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!GetUIFormData()) return CloseWithError(this, "userData is null !!!");
    const auto param = UserData<EquipmentDetailFormParam>();
    if (!param) ui::UIExtension::OpenTips("Please Use EquipmentDetailFormParam to Pass Parameters");
    // Both pointers are tested before any field changes, because RefreshBasicInfo follows them
    // without a test.
    if (!param || !param->Equipment || !param->EquipmentCell) return Close();
    _isSelf = param->IsSelf;
    _equipment = param->Equipment;
    _equipmentCell = param->EquipmentCell;
    RefreshBasicInfo();
    ShowTab(_activeTab);
    RefreshGems();
    m_EquipmentDetailComp->ShowByData(_equipment);
}

void UIEquipmentDetailForm::RefreshBasicInfo() {
    const config::EquipmentConfig& row = _equipment->GetEquipmentConfig();
    m_ItemMono->InitWithEquimentConfig(&row);
    ShowQuality(m_QualityFontComp, row.EquipmentQuality, row.Name);
    SetText(m_TxtM_Phase, row.Phase);
    SetText(m_TxtM_Level, _equipmentCell->strengthen_level);
    SetShown(m_Btn_Strengthren, _isSelf);
}

void UIEquipmentDetailForm::ShowTab(ActiveTab tab) {
    _activeTab = tab;
    m_TabGem->SetActive(tab == ActiveTab::Gem);
    SetShown(m_GemContainer, tab == ActiveTab::Gem);
    m_TabEquipment->SetActive(tab == ActiveTab::Equipment);
    SetShown(m_EquipmentContainer, tab == ActiveTab::Equipment);
}

void UIEquipmentDetailForm::RefreshGems() {
    // The player's own cell is fetched anew, so that a redraw after an uninstall does not rest on
    // the pointer given at opening. Another player's cell stays as it was passed.
    if (_isSelf) _equipmentCell = _equipment->GetEquipmentCell();
    std::vector<EquipmentGemItemData> sockets;
    // Empty sockets get a row too, which keeps row and socket numbers equal: gems {0, 12} give an
    // empty row 0 and gem 12 in row 1, and removing it sends index 1.
    if (_equipmentCell)
        for (const int gemId : _equipmentCell->gems)
            sockets.push_back(
                {gemId, Tb().TbItem->GetOrDefault(gemId), {this, &UIEquipmentDetailForm::OnUninstallGem}, _isSelf});
    m_GemItemList->Show(sockets);
}

void UIEquipmentDetailForm::OnUninstallGem(int equipmentClass, int index) {
    const auto onRemoved = [this] {
        UICharacterFormUtil::RefreshCharacterUI();
        RefreshGems();
    };
    server::Api().gem_uninstall(equipmentClass, index, {this, onRemoved});
}

void UIEquipmentDetailForm::Btn_GemEvent() {
    ShowTab(ActiveTab::Gem);
}

void UIEquipmentDetailForm::Btn_EquipmentEvent() {
    ShowTab(ActiveTab::Equipment);
}

void UIEquipmentDetailForm::Btn_StrengthrenEvent() {
    if (!_equipment) return;
    // The class goes along as user data, from which the forge's OnOpen sets its active class.
    OpenForm(EUIFormId::UIEquipmentMadeForm, _equipment->equipment_class, &UICharacterFormUtil::OpenCharacterUI);
    Close();
}

} // namespace screens
