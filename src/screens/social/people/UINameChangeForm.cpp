/*
 * Lets the player type a name or roll a random one, checks it, and sends it to the server. Opening
 * fills in the current name and chooses between the first-time panel and the one for later
 * changes. A rolled name only lands in the input, and goes through the same checks as a typed one
 * when ChangeName runs.
 */
#include "screens/social/people/UINameChangeForm.h"

#include "base/Random.h"
#include "base/Text.h"
#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/InputField.h"
#include "playerdata/progress/TaskServerData.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/util/TableUtil.h"
#include "startup/runtime/Logger.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void UINameChangeForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    PrepareInput(m_Input_NameInput);
}

void UINameChangeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    m_Input_NameInput->SetText(server::Player().name);
    CheckIsFirst();
}

void UINameChangeForm::CheckIsFirst() {
    // No ChangeName task on record means that this is the first change.
    const bool first = !server::Block<playerdata::TaskServerData>().GetTaskByTaskType(shell::ETaskType::ChangeName);
    ui::SetShown(m_Trans_FirstEnter, first);
    ui::SetShown(m_Trans_OtherEnter, !first);
    ui::SetText(m_TxtM_Cost, Basic(BasicName::CHANGE_NAME_JADE_COST));
}

void UINameChangeForm::ChangeName() {
    constexpr int kLongestName = 5;
    const std::string& name = m_Input_NameInput->Text();
    if (name.empty()) return UIExtension::OpenTips("Username Cannot Be Empty");
    // Counted in UTF-16 units: five common Chinese characters pass, while three emoji of two units
    // each make 6 and do not.
    if (base::Utf16Length(name) > kLongestName) return UIExtension::OpenTips("Username Too Long");
    if (startup::StringUtils::CheckStopWords(name))
        return UIExtension::OpenTips("Name Invalid or Contains Sensitive Words", true);
    // Closing is passed along as the callback, so this method itself leaves the form open.
    server::Api().change_user_name(name, {Showing(), this, &UINameChangeForm::Btn_CloseEvent});
}

void UINameChangeForm::RandomName() {
    namespace NameFormat = shell::BusinessConstants::NameFormat;
    const auto nameCfgsDic = shell::TableUtil::GetNameCfgs(*config::Tb().TbName);
    std::string name;
    for (const char* kind : {NameFormat::FIRSTNAME, NameFormat::SECONDNAME}) {
        const auto parts = base::ValueOr(nameCfgsDic, kind);
        if (parts.empty()) {
            startup::Logger::Error("随机名字字典为空");
            // With either list empty the input is cleared, so half a name is never left in it.
            return m_Input_NameInput->SetText("");
        }
        name += parts[base::Rng().Range(0, static_cast<int>(parts.size()))]->Name;
    }
    m_Input_NameInput->SetText(name);
}

void UINameChangeForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
