/*
 * Shows the club's lobby and keeps it current while it is enabled. Opening reads the limits from
 * the config and then draws everything through Refresh. Later redraws come from two sources:
 * replies to club commands, and the keys that a reply carries about members. A loop asks the
 * server for the club every ten seconds, and its answers reach the page through those same
 * listeners, not directly. Refresh leaves the page as it was when the club or the standing is
 * missing.
 */
#include "screens/social/club/UIAllianceBaseForm.h"

#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "screens/social/club/MemberItem.h"
#include "screens/social/club/UIAllianceForm.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void UIAllianceBaseForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    // Comes before Refresh, which compares the level and the positions with these limits; they are
    // 0 until then.
    InitConstant();
    Refresh();
}

void UIAllianceBaseForm::OnRegisterEvent() {
    using enum server::EFirstType;
    // Commands that change something the lobby shows. The member's card sends two of them,
    // FireMember and SetPosition, and relies on this to have the rows redrawn.
    for (const server::EFirstType command : {SetAllianceNotice, ChangeAllianceName, SetJoinThreshold, FireMember,
                                             server::EFirstType::SetPosition, Alliance})
        Listen(command, {this, &UIAllianceBaseForm::OnRefresh});
    // What the poll brings of the members alone: who they are, their positions, and when each was last seen, which
    // decides whether the captain may be stood in for.
    for (const char* key : {"members", "alliance_member", "alliance_member_change", "alliance_member_add",
                            "alliance_member_minus", "captain_miss"})
        Listen(std::string(key), {this, &UIAllianceBaseForm::OnRefresh});
}

void UIAllianceBaseForm::OnEnable() {
    TabPage::OnEnable();
    // The loop is tied to m_asking, which OnDisable restarts, so that a hidden lobby stops asking
    // and a return to it does not leave two loops running.
    AskNowAndThen(m_asking);
}

void UIAllianceBaseForm::OnDisable() {
    m_asking.Restart();
    TabPage::OnDisable();
}

base::Task<> UIAllianceBaseForm::AskNowAndThen(base::Owner asking) {
    constexpr float kAskEverySeconds = 10;
    while (true) {
        // Waits first, so the first question goes out ten seconds after the page is enabled. The
        // delay is unscaled and does not stretch or stop with the game's time scale.
        co_await engine::Time::DelayUnscaled(kAskEverySeconds);
        // Lives for one round: it is in place while the request is sent and gone before the next
        // wait.
        const server::HttpRequestManager::InBackground poll;
        // The club is looked up anew each round. Outside a club the round passes without a
        // request, but the loop goes on.
        if (const auto club = OwnClub()) server::Api().get_alliance_info(club->alliance_id);
    }
}

void UIAllianceBaseForm::InitConstant() {
    _maxLevel = config::Tb().TbAlliance->GetMaxLevel();
    _captainDisappearThreshold = Basic(BasicName::CAPTAIN_DISAPPEAR_THRESHOLD);
    _minApplyForCaptainPosition = Basic(BasicName::MIN_APPLY_FOR_CAPTAIN_POSITION);
    _minSetNoticePosition = Basic(BasicName::MIN_SETNOTICE_POSITION);
    _minSetJoinThresholdPosition = Basic(BasicName::MIN_SETJOIN_THRESHOLD_POSITION);
}

void UIAllianceBaseForm::Refresh() {
    const auto standing = OwnStanding();
    if (!standing || !OwnClub()) return;
    // MayApplyForCaptain reads the captain's id from this field, so it has to be set before the
    // buttons are decided below.
    _alliance = OwnClub();
    const int level = _alliance->level;
    ui::SetText(m_TxtM_AllianceName, _alliance->name);
    ui::SetText(m_TxtM_Level, level < _maxLevel ? shell::Util::LevelText(level) : "Max Level");
    m_Slider_UpgradeProgressSlider->SetValue(static_cast<float>(_alliance->fund) /
                                             static_cast<float>(FundCostOf(level)));
    ui::SetText(m_TxtM_notice, _alliance->notice.empty()
                                   ? "The club leader is very lazy and has left nothing behind~~~~"
                                   : _alliance->notice);

    // A reference to the shared records, not a copy: the sort below reorders the club's own list.
    server::Records<server::Member>& members = ClubData().GetAllianceRoot()->Members;
    if (members.empty()) return;
    ui::SetShown(m_Btn_ApplyLoad, MayApplyForCaptain(members, standing->position));
    // One button leads to both settings, so the lower of the two limits decides. With limits of 5
    // and 8, a member at position 5 already sees it.
    ui::SetShown(m_Btn_Setting, standing->position >= std::min(_minSetNoticePosition, _minSetJoinThresholdPosition));
    ui::SetText(m_TxtM_Count, base::Format("{0}/{1}", members.size(), MaxMembersOf(level)));

    // Highest position first. The sort is stable, so members of equal position keep their order
    // from one refresh to the next unless the list itself changes.
    std::ranges::stable_sort(members, std::greater(), &server::Member::position);
    std::vector<MemberItemData> rows;
    // Each row gets a copy of the record.
    for (const auto& member : members)
        rows.push_back({*member});
    m_ItemList_Members->Show(rows);
}

// Each step below the captain has to wait one day longer.
bool UIAllianceBaseForm::MayApplyForCaptain(const server::Records<server::Member>& members, int position) const {
    constexpr std::int64_t kSecondsPerDay = 86400;
    std::int64_t lastLogin = 0;
    // If no member carries the captain's id, lastLogin stays 0 and the waiting time counts as long
    // over.
    for (const auto& member : members)
        if (member->user_id == _alliance->captain) lastLogin = member->last_login;
    // Position 8 is two steps below 10, so it waits 2 * 86400 = 172800 seconds on top of the
    // threshold, which is added as seconds. Position 9 waits 86400 on top. Below the minimum
    // position no wait is enough.
    return position <= _position && position >= _minApplyForCaptainPosition &&
           shell::TimeUtils::BeiJingTimeStampSeconds() >=
               lastLogin + (_position - position) * kSecondsPerDay + _captainDisappearThreshold;
}

void UIAllianceBaseForm::Btn_SettingEvent() {
    UIExtension::OpenUI(ui::EUIFormId::UIAllianceSettingForm);
}

void UIAllianceBaseForm::Btn_ApplyLoadEvent() {
    const auto onApplied = [this] {
        UIExtension::OpenTips("You are already the club leader!");
        Refresh();
    };
    server::Api().apply_for_captain({this, onApplied});
}

void UIAllianceBaseForm::Btn_ExitAllianceEvent() {
    UIExtension::OpenCommonDialog("Do you wish to leave the club?", [] {
        // The reply captures nothing of this page, since Rebuild finds the club screen by its id
        // and does nothing if it has been closed.
        server::Api().exit_alliance([] {
            UIExtension::OpenTips("You have left the club!");
            UIAllianceForm::Rebuild();
        });
    });
}

} // namespace screens
