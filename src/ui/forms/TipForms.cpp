/*
 * Shows short messages: a toast that rises and closes itself, a bubble beside a control, a help
 * text from a config row, and the advice. A toast's closing calls for the next one, so toasts
 * follow each other without an outside timer. The other forms stay until the player taps.
 */
#include "ui/forms/TipForms.h"

#include "config/global/TextTables.h"
#include "engine/time/Time.h"
#include "ui/Controls.h"
#include "ui/display/KeepOnCanvas.h"
#include "ui/params/BubbleTipData.h"

namespace ui {
namespace {

constexpr float kRiseSeconds = 0.8f;
constexpr float kRiseDistance = 200;

} // namespace

void UITipsForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Kept from before the first rise, since MoveAnim moves this node; a later opening then starts
    // from the layout's place and not from where the last rise ended.
    _commonInitPos = m_Trans_Common->AnchoredPosition();
}

void UITipsForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto tips = UserData<std::shared_ptr<TipsParams>>();
    // Closing, rather than just returning, lets OnClose call for the next toast even when this one
    // has no data.
    if (!tips) return Close();
    m_TxtM_Content->SetText((*tips)->Content);
    m_TxtM_Content->color = base::kWhite;
    MoveAnim(Showing());
}

void UITipsForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (!isShutdown) UIExtension::ShowNextToast();
}

base::Task<> UITipsForm::MoveAnim(base::Owner showing) {
    for (float elapsed = 0; elapsed < kRiseSeconds;) {
        // Unscaled, so a toast also rises and goes away while game time stands still.
        elapsed += engine::Time::UnscaledDelta();
        // Halfway, at 0.4 s, the height is 100. The clamp holds a long last frame to 200.
        const float height = base::Clamp01(elapsed / kRiseSeconds) * kRiseDistance;
        m_Trans_Common->SetAnchoredPosition(_commonInitPos + base::Vec2(0, height));
        co_await engine::Time::NextFrame();
    }
    // The loading form pauses the toasts behind it, and a paused form ignores Close.
    Visible() ? Close() : UIExtension::CloseUIForm(this);
}

void UIBubbleTipForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto tip = UserData<BubbleTipData>();
    if (!tip) return;
    m_TxtM_tipTmp->SetText(tip->Content);
    if (tip->Target) m_Trans_anchors->SetPosition(tip->Target->Position());
    // The offset is added in local units, after the target's position has been taken over. Only x
    // and y are kept, and the depth becomes 0.
    m_Trans_anchors->SetLocalPosition({base::Vec2(m_Trans_anchors->LocalPosition() + tip->Offset), 0});

    // The tail stays at the anchor; the bubble gives way to the screen's edges.
    m_Trans_Bubble->SetAnchoredPosition({0, m_Trans_Bubble->AnchoredPosition().y});
    constexpr float kRoomFromTheEdge = 16;
    // The bubble's x was just put back to 0, because an earlier opening may have left it shifted.
    // The {1, 0} lets it give way sideways only, so its height above the anchor stays as laid out.
    KeepOnCanvas(*m_Trans_Bubble, {1, 0}, kRoomFromTheEdge);
}

void UIBubbleTipForm::Btn_clickAllEvent() {
    Close();
}

void UIHelpForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Missing user data and a null row are treated alike.
    if (const config::HelpConfig* row = UserData<const config::HelpConfig*>().value_or(nullptr)) {
        m_TxtM_title->SetText(row->Title);
        m_TxtM_content->SetText(row->Describe);
    }
}

void UIHelpForm::Btn_CloseEvent() {
    Close();
}

void UIHelpForm::Btn_EnsureEvent() {
    Close();
}

void UIAdviceDetailForm::Btn_CloseEvent() {
    Close();
}

} // namespace ui
