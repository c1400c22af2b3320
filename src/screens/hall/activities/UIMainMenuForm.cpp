/*
 * Sends each button of the menu to another form, a tip, a dialog or the battle, with no state of
 * its own. Apart from the start button, the handlers leave the menu open beneath what they show.
 */
#include "screens/hall/activities/UIMainMenuForm.h"

#include "shell/procedures/BusinessProcedureBase.h"
#include "ui/UIExtension.h"

namespace screens {

using ui::EUIFormId;
using ui::UIExtension::OpenTips, ui::UIExtension::OpenUI;

void UIMainMenuForm::Btn_settingEvent() {
    OpenUI(EUIFormId::UIServerListForm);
}

void UIMainMenuForm::Btn_GetAwardEvent() {
    OpenUI(EUIFormId::UIGetAwardForm);
}

// The patrol button leads to the runes page, not to UIPatrolForm.
void UIMainMenuForm::Btn_patrolEvent() {
    OpenUI(EUIFormId::UIRunesForm);
}

void UIMainMenuForm::ToMail() {
    OpenUI(EUIFormId::UIMailForm);
}

void UIMainMenuForm::ToMonthlyCard() {
    OpenUI(EUIFormId::UIMonthlyCardForm);
}

void UIMainMenuForm::ToGiftPack() {
    OpenUI(EUIFormId::UIGiftPackForm);
}

void UIMainMenuForm::ToFirstRecharge() {
    OpenUI(EUIFormId::UIFirstRechargeForm);
}

void UIMainMenuForm::ToSettingPlayerInfo() {
    OpenUI(EUIFormId::UISettingPlayerInfoForm);
}

void UIMainMenuForm::ToAwardCode() {
    OpenUI(EUIFormId::UIAwardCodeForm);
}

void UIMainMenuForm::ToNameChange() {
    OpenUI(EUIFormId::UINameChangeForm);
}

// Opens two forms, the store after the shop.
void UIMainMenuForm::Btn_shopEvent() {
    OpenUI(EUIFormId::UIShopForm);
    OpenUI(EUIFormId::UIStoreForm);
}

// The battle is whichever was last asked for.
void UIMainMenuForm::Btn_startEvent() {
    Close();
    // Raises a flag on the running procedure and loads nothing itself. A current procedure must
    // exist, since it is dereferenced here.
    base::Deref(shell::BusinessProcedureBase::Current()).ChangeSceneTrigger = true;
}

void UIMainMenuForm::Btn_TipsEvent() {
    OpenTips("This is a Prompt Box!");
}

void UIMainMenuForm::Btn_NoticeEvent() {
    // The first callback answers confirm and the second cancel. Neither captures the form, so they
    // don't depend on it staying open.
    ui::UIExtension::OpenCommonDialog(
        "This is a popup!  ", [] { OpenTips("Clicked Confirm Button!"); }, [] { OpenTips("Clicked Cancel Button!"); });
}

void UIRunesForm::Btn_exitEvent() {
    Close();
}

// These buttons only give way under the finger.
void UIMainMenuForm::Btn_stagechangePreEvent() {}
void UIMainMenuForm::Btn_stagechangeNextEvent() {}
void UIRunesForm::Btn_attributebar1Event() {}
void UIRunesForm::Btn_attributebar2Event() {}
void UIRunesForm::Btn_attributebar3Event() {}
void UIRunesForm::Btn_attributebar4Event() {}
void UIRunesForm::Btn_attributebar5Event() {}

} // namespace screens
