/*
 * Keeps one offer at a time and opens the shared dialog form for it. Offer only stores; the dialog
 * appears from Update, so the owner has to keep calling that. A set m_retry means that an offer
 * stands, and m_shown that its dialog has been opened.
 */
#include "shell/procedures/RetryPrompt.h"

#include "framework/ui/UIComponent.h"
#include "startup/launch/GameEntry.h"
#include "ui/UIExtension.h"

#include <utility>

namespace shell {
namespace {

using namespace ui::UIExtension;
constexpr ui::EUIFormId kDialog = ui::EUIFormId::UIDialogForm;

} // namespace

void RetryPrompt::Offer(std::string message, base::Action<> retry) {
    m_message = std::move(message);
    m_retry = std::move(retry);
}

void RetryPrompt::Withdraw() {
    m_retry = nullptr;
    // Closes the form only if this prompt opened it, since another caller may be using the same
    // one.
    if (std::exchange(m_shown, false) && HasUIForm(kDialog)) CloseUI(kDialog);
}

void RetryPrompt::Update() {
    if (!m_retry || m_shown) return;
    if (HasUIForm(kDialog) || startup::GameEntry::UI()->IsLoadingUIForm(GetAssetNameByUiFormId(kDialog))) return;

    const auto dialog = base::Acquire<ui::DialogParams>();
    dialog->Message = m_message;
    dialog->ConfirmText = "Try Again";
    dialog->IsShowCancelBtn = false;
    dialog->OnClickConfirm = {this, &RetryPrompt::OnConfirm};
    OpenCommonDialog(dialog);
    m_shown = true;
}

void RetryPrompt::OnConfirm() {
    m_shown = false;
    // The offer is emptied before the call, because the retry may fail at once and make a new
    // offer, which clearing afterwards would wipe out.
    std::exchange(m_retry, nullptr)();
}

} // namespace shell
