/*
 * Makes a button look and react as the status of its feature demands. Refresh fetches the status
 * from the hall's manager and applies it to the grey image, the lock, the click handling and the
 * visibility. While the feature is closed, a stretched child takes the taps in place of the
 * disabled button. After creation, registering with the manager waits behind a dirty flag for the
 * next update, so that several rect changes in between cause one call.
 */
#include "ui/widgets/FunctionShowButton.h"

#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/MainSceneData.h"
#include "ui/Controls.h"

namespace ui {

using Status = server::EFunctionShowStatus;

void FunctionShowButton::Refresh() {
    const Status status = functionShowStatus = server::Hall().FunctionShowManager().ShownStatus(m_FunctionShowFunc);
    if (!m_GrayImage) m_GrayImage = GetComponent<engine::Image>();
    if (m_GrayImage) SetUISpriteGray(m_GrayImage, status == Status::Gray);
    SetShown(m_LockImage, status == Status::Lock);
    HandleButtonEvent(status);
    SetShown(this, status != Status::Hide);
}

void FunctionShowButton::OnEnable() {
    // Each login has a manager of its own, and the button outlives them.
    isLayoutDirty = true;
    Refresh();
}

void FunctionShowButton::Update() {
    // The flag is cleared before the call, so a rect change during it still asks for another
    // round.
    if (std::exchange(isLayoutDirty, false)) OnLayoutFinished();
}

void FunctionShowButton::HandleButtonEvent(Status status) {
    // None leaves the click handling as the previous status set it.
    if (status == Status::Hide || status == Status::None) return;
    const bool isOpen = status == Status::Unlock;
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(isOpen);
    // Opening removes the substitute. While closed, repeated refreshes keep the one that exists
    // instead of stacking more.
    if (isOpen)
        engine::Destroy(_customButton.Get());
    else if (!_customButton)
        AddCustomButton();
}

void FunctionShowButton::AddCustomButton() {
    _customButton = engine::Node::Create("CustomButton", GetNode());
    _customButton->Stretch();
    // Taps are found by raycasting graphics, so the child needs one even though it draws nothing
    // of use.
    _customButton->AddComponent<engine::Graphic>()->raycastTarget = true;
    _customButton->AddComponent<UIButtonSuper>()->onClick.Add({this, &FunctionShowButton::ShowLockDescription});
}

void FunctionShowButton::ShowLockDescription() {
    // Open already, and its banner waits for the hall: the tap leads there, rather than repeat a condition now met.
    if (server::FunctionShowManager::CheckFunctionShow(m_FunctionShowFunc) == Status::Unlock)
        return static_cast<void>(UIExtension::OpenUI(EUIFormId::UIMainBattleForm));
    UIExtension::OpenTips(config::Tb().TbFunctionShow->Get(base::EnumDescription(m_FunctionShowFunc)).UnlockCondition);
}

void FunctionShowButton::OnLayoutFinished() {
    server::Hall().FunctionShowManager().AddFunctionShowBtn(this);
}

} // namespace ui
