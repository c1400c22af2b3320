/*
 * Shows a piece's name, tier, quality and attributes, and sets a bag piece against the worn one of
 * its class. The ShowByData overloads for a worn piece and a bag record meet in ShowPiece, which
 * draws the config row first and then the piece's own special lines. While the compare form is
 * open, CompareItem takes its LeftEquipment as the yardstick, so the detail view depends on that
 * form's state. The compare form also leads on to upgrading, dismantling or wearing.
 */
#include "screens/character/equipment/UIEquipmentDetail.h"

#include "config/ConfigUtil.h"
#include "config/content/EquipmentTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/equipment/AttributeRows.h"
#include "server/commands/WebApi.h"
#include "ui/display/QualityFont.h"
#include "ui/item/ItemMono.h"

namespace screens {

void UIEquipmentDetail::ShowByData(const EquipmentPtr& equipment) {
    equipment ? ShowPiece(equipment->equipment_id, equipment->params) : Logger::Error("equipment is null");
}

void UIEquipmentDetail::ShowByData(const ItemPtr& item) {
    item ? ShowPiece(item->item_id, item->params) : Logger::Error("item is null");
}

void UIEquipmentDetail::ShowByData(const config::EquipmentConfig* row) {
    if (!row) return Logger::Error("equipmentConfig is null");
    ShowQuality(m_TxtName, row->EquipmentQuality, row->Name);
    if (m_ItemMono) m_ItemMono->InitWithEquimentConfig(row);
    ShowQualityName(m_TxtQuality, row->EquipmentQuality);
    SetText(m_TxtPhase, fmt::format("{} Tier", row->Phase));
    EquipmentAttrItemData baseAttribute(row->Attribute1, row->Amount1, 0);
    // Comes before Show because the array below takes a copy; a mark set later would not reach the
    // list.
    CompareItem(baseAttribute);
    if (m_BaseAttributeList) m_BaseAttributeList->Show(std::array{baseAttribute});
    // A bare row has no special lines, so those of the piece shown before are removed.
    ClearSpecialInfo();
}

void UIEquipmentDetail::ShowPiece(int equipmentId, const server::Params& params) {
    const config::EquipmentConfig* row = Tb().TbEquipment->GetOrDefault(equipmentId);
    // Has to run before the lines are filled in, because it clears them. It also reports a missing
    // row, so the check below just returns.
    ShowByData(row);
    if (!row || !m_SpecialAttributeList) return;
    std::vector<EquipmentAttrItemData> lines;
    for (const AttributeLine& line : AttributeLine::ParseAll(params.lines))
        lines.emplace_back(line.name, line.value, row->Phase);
    m_SpecialAttributeList->Show(lines);
}

void UIEquipmentDetail::ClearSpecialInfo() {
    if (m_SpecialAttributeList) m_SpecialAttributeList->ApplyData({});
}

// Leaves the row unmarked if the compare form is not open or nothing is worn there. With 20 on the
// worn piece, 25 is marked Up, 15 Down and 20 None; an attribute that the worn piece lacks gets no
// mark.
void UIEquipmentDetail::CompareItem(EquipmentAttrItemData& row) {
    const auto* form = ui::UIExtension::GetUI<UIEquipmentCompareForm>(EUIFormId::UIEquipmentCompareForm);
    const auto* worn =
        form && form->LeftEquipment ? Tb().TbEquipment->GetOrDefault(form->LeftEquipment->equipment_id) : nullptr;
    if (!worn) return;
    using enum EquipmentAttributeCompare;
    for (const auto& [attribute, amount] : config::ConfigUtil::Get<std::string, int>(*worn, "Attribute", "Amount"))
        if (attribute == row.AttrKey) row.Compare = row.AttrValue > amount ? Up : row.AttrValue < amount ? Down : None;
}

void UIEquipmentCompareForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _rightItem = UserData<ItemPtr>().value_or(nullptr);
    _rightEquipmentConfig = _rightItem ? Tb().TbEquipment->GetOrDefault(_rightItem->item_id) : nullptr;
    if (!_rightEquipmentConfig) return Close();
    // Must be set before either detail is drawn, since CompareItem reads it from this form.
    LeftEquipment = server::Block<playerdata::EquipmentServerData>().GetEquipmentSeverDataByEquipmentClass(
        _rightEquipmentConfig->EquipmentClass);
    SetShown(LeftEquipmentDetail, LeftEquipment != nullptr);
    SetShown(m_Trans_NothingWorn, !LeftEquipment);
    m_Btn_LevelUp->SetInteractable(LeftEquipment != nullptr);
    if (LeftEquipment) LeftEquipmentDetail->ShowByData(LeftEquipment);
    RightEquipmentDetail->ShowByData(_rightItem);
}

void UIEquipmentCompareForm::Btn_LevelUpEvent() {
    if (!LeftEquipment) return;
    // The forge opens on a class, so the worn piece's class is passed and not the piece.
    OpenForm(EUIFormId::UIEquipmentMadeForm, LeftEquipment->equipment_class);
    Close();
}

void UIEquipmentCompareForm::Btn_DecomposeEvent() {
    OpenForm(EUIFormId::UIEquipmentDecomposeForm, _rightItem);
    Close();
}

void UIEquipmentCompareForm::Btn_ReplaceEvent() {
    if (!_rightItem) return;
    // The form closes in the callback, after the character screen has been refreshed.
    server::Api().wear_equipment(_rightItem->id, {this, [this] {
                                                      UICharacterFormUtil::RefreshCharacterUI();
                                                      Close();
                                                  }});
}

void UIEquipmentDisplayForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // The user data holds one type, so at most one of these is set: an int shows a plain config
    // row, an EquipmentPtr a piece with its special lines.
    const auto equipmentId = UserData<int>();
    const auto equipment = UserData<EquipmentPtr>();
    // An absent id does not equal 0, so a form opened with a piece passes this check.
    if (!GetUIFormData() || equipmentId == 0) return Close();
    SetShown(m_equipmentDetail, equipmentId || equipment);
    if (equipmentId) m_equipmentDetail->ShowByData(Tb().TbEquipment->GetOrDefault(*equipmentId));
    if (equipment) m_equipmentDetail->ShowByData(*equipment);
}

} // namespace screens
