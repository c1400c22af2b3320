/*
 * Fills the tab bar of the rankings screen each time the form opens. The tabs name the same page
 * prefab and differ in label, icon, board and red dot.
 */
#include "screens/social/rank/UIRankBaseForm.h"

#include "playerdata/progress/ProgressTypes.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotTypes.h"
#include "shell/constants/AssetNames.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {

void UIRankBaseForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

void UIRankBaseForm::Refresh() {
    using playerdata::ERankType;
    using Dot = server::ERedDotSingleType;
    // The board travels as the name of its enum value, because UITypeRankForm takes a string and
    // parses it back into an ERankType. A text that is no such name would make that parse fail.
    const auto tab = [](const char* name, const engine::SpritePtr& icon, ERankType board, Dot dot) {
        // One sprite fills both icon fields, so the tab's icon is the same in either.
        return ui::PaymentTab::TabData{icon,
                                       icon,
                                       name,
                                       shell::BusinessConstants::TabPrefabName::UITypeRankForm,
                                       base::EnumName(board),
                                       {server::EFirstType::Milestone},
                                       dot};
    };
    _paymentTab->ApplyItems({tab("Clearance", m_ChapterSprite, ERankType::Chapter, Dot::ChapterMilestone),
                             tab("Combat Power", m_GradeSprite, ERankType::Grade, Dot::GradeMileStone),
                             tab("Weapon", m_WeaponSprite, ERankType::Weapon, Dot::WeaponMileStone),
                             tab("Club", m_AllianceSprite, ERankType::Alliance, Dot::AllianceMileStone)});
}

void UIRankBaseForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens
