/*
 * Supplies the base guide with the three holes of the gem guide; the first follows the bar's
 * equipment entry, and one gem set in any cell ends the whole guide.
 */
#include "screens/character/guides/UIGemGuideForm.h"

#include "playerdata/growth/EquipmentCellServerData.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/hall/UITopBarForm.h"
#include "ui/UIExtension.h"

namespace screens {

UIGemGuideForm* UIGemGuideForm::GetShowingGuideForm() {
    return ui::UIExtension::GetUI<UIGemGuideForm>(ui::EUIFormId::UIGemGuideForm);
}

engine::Node* UIGemGuideForm::GetEquipmentItemTransform() {
    const auto* bar = ui::UIExtension::GetUI<UITopBarForm>(ui::EUIFormId::UITopBarForm);
    return bar ? bar->EquipmentTrans.Get() : nullptr;
}

engine::Node* UIGemGuideForm::ShowStep() {
    const std::array<engine::Node*, 3> holes{m_Rect_ClearBehind1, m_Rect_ClearBehind2, m_Rect_ClearBehind3};
    engine::Node* current = holes.at(_step - 1);
    for (engine::Node* hole : holes)
        hole->SetActive(hole == current);
    if (_step > 1) return current;
    // Step 1 is placed by hand from the bar. Without the bar there is no hole to answer, and
    // StepTarget is null too, so the guide stays held.
    const engine::Node* entry = GetEquipmentItemTransform();
    if (!entry) return nullptr;
    current->SetPosition(entry->Position());
    return current;
}

engine::Node* UIGemGuideForm::StepTarget() const {
    return _step == 1 ? GetEquipmentItemTransform() : GuideForm::StepTarget();
}

bool UIGemGuideForm::Reached(int /*step*/) const {
    // The step is ignored: a single nonzero gem makes all three count as reached, so Refresh runs
    // past the last one.
    return std::ranges::any_of(server::Block<playerdata::EquipmentCellServerData>().ReadData(), [](const auto& entry) {
        return std::ranges::any_of(entry.second->gems, [](int gem) { return gem != 0; });
    });
}

void UIGemGuideForm::OnSelectToEquipment() {
    UICharacterFormUtil::OpenCharacterUI();
    Next();
}

} // namespace screens
