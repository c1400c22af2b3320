/*
 * Fills a list of clubs, either one page at a time or from a search by name, and lets the player
 * join one from its row. Both requests answer through RefreshList, which stores the parsed answer
 * in _data and shows its summary. The stored last-page flag then decides which page
 * Btn_replaceEvent asks for next. Joining does not touch this state: it rebuilds the whole club
 * form.
 */
#include "screens/social/club/UIAllianceSearchForm.h"

#include "engine/widgets/InputField.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "screens/social/club/UIAllianceForm.h"
#include "server/commands/WebApi.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void AllianceItem::ShowByData() {
    ui::SetText(_textLevel, "[" + shell::Util::LevelText(_data->level) + "]");
    ui::SetText(_textName, _data->name);
    ui::SetText(_textJoinThreshold, _data->join_threshold);
    // The cap depends on the club's level: 12 members where the level allows 30 reads "12/30".
    ui::SetText(_textMemberAmount, base::Format("{0}/{1}", _data->member_amount, MaxMembersOf(_data->level)));
}

void AllianceItem::Join() {
    // The callback captures nothing, so it does not rely on this row still existing when the
    // answer comes.
    server::Api().join_alliance(_data->alliance_id, [] {
        UIExtension::OpenTips("Successfully joined the club");
        UIAllianceForm::Rebuild();
    });
}

void UIAllianceSearchForm::OnInit(const base::Any& userData) {
    TabPage::OnInit(userData);
    m_Input_NameInput->onValueChanged.Add({this, &UIAllianceSearchForm::OnNameChanged});
}

void UIAllianceSearchForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    m_Input_NameInput->characterLimit = Basic(BasicName::ALLIANCE_NAME_MAX_LEN);
    RequestPage();
}

void UIAllianceSearchForm::OnNameChanged(const std::string& text) {
    // Emptying the field brings back the page at _currentPage. Other edits send nothing until the
    // search button is pressed.
    if (text.empty()) RequestPage();
}

void UIAllianceSearchForm::RequestPage() {
    server::Api().search_alliance(_currentPage, {this, &UIAllianceSearchForm::RefreshList});
}

void UIAllianceSearchForm::RefreshList(const base::Json& data) {
    // A null answer or one that does not parse returns early, so _data and the rows on screen stay
    // as they were.
    auto page = data.is_null() ? std::nullopt : base::TryFromJson<server::SearchAllianceData>(data);
    if (!page) return;
    _data = std::move(page);
    m_ItemList_Alliance->Show(_data->summary);
}

void UIAllianceSearchForm::Btn_CreateAllianceEvent() {
    UIExtension::OpenUI(ui::EUIFormId::UIAllianceCreateForm);
}

void UIAllianceSearchForm::Btn_SearchAllianceEvent() {
    const std::string& name = m_Input_NameInput->Text();
    if (name.empty()) return UIExtension::OpenTips("Please enter a club name!");
    _data.reset();
    server::Api().query_alliance_by_name(name, {this, &UIAllianceSearchForm::RefreshList});
}

void UIAllianceSearchForm::Btn_replaceEvent() {
    // After the last page it starts again at 1; otherwise page 3 leads to 4. An empty _data, as
    // after a search with no usable answer, counts as not the last page.
    _currentPage = _data && _data->bool_last_page ? 1 : _currentPage + 1;
    RequestPage();
}

} // namespace screens
