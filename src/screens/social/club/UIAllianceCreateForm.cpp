/*
 * Takes a name for a new club, checks it locally and sends it to the server. A name that fails a
 * check brings up a tip and sends nothing. Only the success callback clears the field, closes the
 * popup and has the club screen change from the search page to the member tabs.
 */
#include "screens/social/club/UIAllianceCreateForm.h"

#include "base/Text.h"
#include "engine/widgets/InputField.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/UIAllianceForm.h"
#include "server/commands/WebApi.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void UIAllianceCreateForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Done in OnInit because the field needs it once, not at each opening.
    PrepareInput(m_Input_NameInput);
}

void UIAllianceCreateForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Creating refuses a name as long as the setting, so the field stops one unit short of it: what fits is taken.
    m_Input_NameInput->characterLimit = Basic(BasicName::ALLIANCE_NAME_MAX_LEN) - 1;
    ui::SetText(m_TxtM_Amount, Basic(BasicName::CREATE_ALLIANCE_JADE));
}

void UIAllianceCreateForm::Btn_CreateEvent() {
    const std::string& name = m_Input_NameInput->Text();
    if (name.empty()) return UIExtension::OpenTips("Club name length too short");
    // Counted in UTF-16 units, so a character outside the basic plane counts as two. With a
    // setting of 8, seven units pass and eight are refused.
    if (base::Utf16Length(name) >= Basic(BasicName::ALLIANCE_NAME_MAX_LEN))
        return UIExtension::OpenTips("Club name length too long");
    if (startup::StringUtils::CheckStopWords(name))
        return UIExtension::OpenTips("Club name is invalid or contains sensitive words", true);
    server::Api().create_alliance(name, {this, &UIAllianceCreateForm::OnCreated});
}

void UIAllianceCreateForm::OnCreated() {
    m_Input_NameInput->SetText("");
    Close();
    UIAllianceForm::Rebuild();
}

void UIAllianceCreateForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
