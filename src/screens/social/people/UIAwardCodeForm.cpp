/*
 * Takes the typed code, turns an empty one away with a tip, and sends any other to the server with
 * ShowAwards as the callback.
 */
#include "screens/social/people/UIAwardCodeForm.h"

#include "engine/widgets/InputField.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void UIAwardCodeForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    PrepareInput(m_Input_CodeInput);
}

void UIAwardCodeForm::Btn_EnsureEvent() {
    const std::string& code = m_Input_CodeInput->Text();
    if (code.empty()) return UIExtension::OpenTips("Please enter an invitation code!");
    // The request is handed off and the handler ends; it does not close the form.
    server::Api().get_coupon(code, ShowAwards);
}

void UIAwardCodeForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
