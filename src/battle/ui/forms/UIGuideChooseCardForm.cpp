/*
 * Puts a marker with icon and name on each listed card that the card table knows, and keeps the
 * close button locked for the first second. OnOpen reads the list, fills the markers and locks the
 * button, and a timer unlocks it. Opened without data, the form closes itself at once. OnClose
 * resumes the game unless the client is shutting down.
 */
#include "battle/ui/forms/UIGuideChooseCardForm.h"

#include "config/content/CardTables.h"
#include "config/loading/GameTables.h"
#include "engine/window/Screen.h"
#include "framework/BaseComponent.h"
#include "shell/util/SceneUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/Controls.h"

namespace battle {
namespace {

constexpr int kReadingMilliseconds = 1000;
constexpr base::Vec2 kNameOffset{0, 80};

void ShowMarker(engine::Node& marker, int cardId, base::Vec2 screenPoint) {
    const config::CardConfig* card = config::Tb().TbCard->GetOrDefault(cardId);
    // An id missing from the table hides its marker, and the icon and name are left untouched.
    marker.SetActive(card != nullptr);
    if (!card) return;
    auto* icon = marker.GetComponentInChildren<engine::Image>();
    ui::SetSpriteByPrefix(icon, card->Icon);
    icon->GetNode()->SetPosition(engine::Screen::ToUiWorld(screenPoint));
    auto* name = marker.GetComponentInChildren<engine::Label>();
    name->SetText(card->Name);
    // The offset is added before the conversion, so it counts in screen units: a card at (200,
    // 300) gets its name at (200, 380).
    name->GetNode()->SetPosition(engine::Screen::ToUiWorld(screenPoint + kNameOffset));
}

} // namespace

void UIGuideChooseCardForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto data = UserData<UIGuideChooseCardFormData>();
    if (!data) return Close();

    const auto& cards = data->CardArray;
    shell::UtilsExtension::SpawnChildren(
        m_Rect_CardMarker->Parent(), m_Rect_CardMarker, static_cast<int>(cards.size()),
        [&cards](int index, engine::Node* marker) { ShowMarker(*marker, cards[index].first, cards[index].second); });
    // An earlier opening may have left the button enabled, so the lock is set again on each one.
    AllowClose(false);
    startup::GameEntry::Timer()->AddOnceTimer(kReadingMilliseconds, {Showing(), [this] { AllowClose(true); }});
}

void UIGuideChooseCardForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (!isShutdown) startup::GameEntry::Base()->ResumeGame();
}

void UIGuideChooseCardForm::AllowClose(bool allowed) {
    ui::SetShown(m_TxtM_CloseTips, allowed);
    m_Btn_Close->SetInteractable(allowed);
}

void UIGuideChooseCardForm::Btn_CloseEvent() {
    Close();
}

} // namespace battle
