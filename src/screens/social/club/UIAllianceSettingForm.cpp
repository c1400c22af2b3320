/*
 * Offers three separate edits: the club's name, its notice and the level needed to join. Each
 * handler checks its field step by step, stops at the first failure with a tip, and sends the
 * request only when all checks pass. The callback from ClearAndSay then empties that field and
 * reports success. The length limits and the rename price are read once in OnInit and put on the
 * controls in OnOpen.
 */
#include "screens/social/club/UIAllianceSettingForm.h"

#include "base/Text.h"
#include "config/content/LevelTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/InputField.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

// Builds the success callback shared by the three requests; the Json answer is ignored. The tip is
// captured as a bare pointer, so pass a string literal or other text that outlives the request.
base::Action<const base::Json&> ClearAndSay(engine::InputField* input, const char* tip) {
    return {input, [input, tip] {
                input->SetText("");
                UIExtension::OpenTips(tip);
            }};
}

} // namespace

void UIAllianceSettingForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    _noticeMaxLength = Basic(BasicName::MAX_NOTICE_LENGTH);
    _nameMaxLength = Basic(BasicName::ALLIANCE_NAME_MAX_LEN);
    _renameJadePrice = Basic(BasicName::ALLIANCE_NAME_CHANGE_COST);
    m_Input_NoticeInput->onValueChanged.Add({this, &UIAllianceSettingForm::OnNoticeChanged});
    for (const auto& input : {m_Input_NameInput, m_Input_NoticeInput, m_Input_ThresholdInput})
        PrepareInput(input);
}

void UIAllianceSettingForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    m_Input_NameInput->characterLimit = _nameMaxLength;
    m_Input_NoticeInput->characterLimit = _noticeMaxLength;
    ui::SetText(m_TxtM_Amount, _renameJadePrice);
}

void UIAllianceSettingForm::OnNoticeChanged(const std::string& text) {
    // Counts UTF-16 units, not bytes or visible characters. The letter "a" followed by an emoji
    // outside the basic plane gives 1 + 2 = 3.
    ui::SetText(m_TxtM_NoticeEditing, base::Format("Already entered {0} characters", base::Utf16Length(text)));
}

void UIAllianceSettingForm::Btn_ChangeNameEvent() {
    const std::string& name = m_Input_NameInput->Text();
    if (name.empty()) return UIExtension::OpenTips("Please enter a name first");
    if (startup::StringUtils::CheckStopWords(name))
        return UIExtension::OpenTips("Name contains sensitive words, please modify", true);
    // Having exactly the price is enough: at a price of 100, a balance of 100 passes and 99 is
    // refused. The balance is only compared here, not reduced.
    if (server::Player().jade < _renameJadePrice) return UIExtension::OpenTips("Insufficient Diamonds");
    server::Api().change_alliance_name(name, ClearAndSay(m_Input_NameInput, "Successfully changed the club name"));
}

void UIAllianceSettingForm::Btn_EnsureNoticeEvent() {
    const std::string& notice = m_Input_NoticeInput->Text();
    if (notice.empty()) return UIExtension::OpenTips("Please enter the club announcement");
    if (startup::StringUtils::CheckStopWords(notice))
        return UIExtension::OpenTips("Announcement contains sensitive words, please modify", true);
    server::Api().set_alliance_notice(notice,
                                      ClearAndSay(m_Input_NoticeInput, "Successfully updated the club announcement"));
}

void UIAllianceSettingForm::Btn_EnsureThresholdEvent() {
    const std::string& text = m_Input_ThresholdInput->Text();
    if (text.empty()) return UIExtension::OpenTips("Please enter the club membership level requirement");
    // Text that cannot be parsed becomes 0, so the range check below rejects it along with real
    // zeros and negative numbers.
    const int level = base::ParseInt(text).value_or(0);
    // Both ends of 1 to MaxLevel are allowed. With a maximum of 60, "60" is sent while "61" and
    // "0" get the tip.
    if (level <= 0 || level > config::Tb().TbLevel->MaxLevel) return UIExtension::OpenTips("Invalid level", true);
    server::Api().set_join_threshold(
        level, ClearAndSay(m_Input_ThresholdInput, "Successfully set the membership level requirement"));
}

void UIAllianceSettingForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
