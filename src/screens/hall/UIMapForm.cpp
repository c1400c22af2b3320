/*
 * Marks its tab in the bottom bar each time it opens, which does nothing while the bar itself is
 * not there, and answers each button by opening another form or, for one, by showing a tip.
 */
#include "screens/hall/UIMapForm.h"

#include "screens/hall/UITopBarForm.h"
#include "ui/UIExtension.h"

namespace screens {

using ui::EUIFormId;
using ui::UIExtension::OpenUI;

void UIMapForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    UITopBarForm::SetSelectedInBottom(EUIFormId::UIMapForm);
}

void UIMapForm::Btn_AllianceEvent() {
    OpenUI(EUIFormId::UIAllianceForm);
}

void UIMapForm::Btn_PlaceEvent() {
    ui::UIExtension::OpenTips("Feature Not Yet Available in Current Version");
}

void UIMapForm::Btn_FoodEvent() {
    OpenUI(EUIFormId::UICanteenForm);
}

void UIMapForm::Btn_HandbookEvent() {
    OpenUI(EUIFormId::UIHandBookForm);
}

} // namespace screens
