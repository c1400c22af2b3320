/*
 * Fills and closes two panels; the second checks at each opening whether the player may see it,
 * and closes itself if not.
 */
#include "screens/social/people/CommunityForms.h"

#include "platform/analytics/StatisticsManager.h"
#include "platform/sdk/SDKBase.h"
#include "screens/social/SocialUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;

void UIGamingCommunityForm::SetText(const GamingCommunityFormData::Text& text) {
    ui::SetText(m_TxtM_Up, text.TopText);
    ui::SetText(m_TxtM_Tip, text.DownText);
}

void UIGamingCommunityForm::Btn_CopyEvent() {
    Sdk().Clipboard(m_Txtm_Number->Text());
}

void UIGamingCommunityForm::Btn_CloseEvent() {
    Close();
}

void UIVipCommunityForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // The base class handles the opening before this check, so Close acts on a form that has
    // already been through the base's OnOpen.
    if (!shell::CustomGameEntry::Get<platform::StatisticsManager>()->IsShowVipButton()) Close();
}

void UIVipCommunityForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
