/*
 * Fills a lobby row from its own copy of a member record, and hands that record on to the member's
 * card when the row is picked. Names, colours and times are worked out when the row is shown, so
 * the age of the last login stands still until the next show.
 */
#include "screens/social/club/MemberItem.h"

#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"
#include "screens/social/club/ClubState.h"
#include "shell/time/TimeUtils.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void MemberItem::ShowByData() {
    const server::Member& member = _data.data;
    ui::SetText(_textName, member.user_name);
    ui::SetText(_textPosition, PositionTag(member.position));
    _textPosition->color =
        member.position >= config::Tb().TbAlliancePosition->GetMaxPosition() ? _colorCaptin : _colorOther;

    // Whole hours, rounded down: 3599 seconds give 0 and 7200 give 2. A login stamped ahead of
    // this clock would come out negative, so it counts as 0.
    const auto hours = static_cast<int>(
        std::max<std::int64_t>(0, (shell::TimeUtils::BeiJingTimeStampSeconds() - member.last_login) / 3600));
    ui::SetText(_textLastLogin, shell::TimeUtils::HourToDays(hours));
    // Green stands for a login less than an hour ago.
    _textLastLogin->color = hours == 0 ? _colorGreen : _colorBlue;

    ui::SetText(_textContribution, startup::StringUtils::FormatInt(member.contribution_history));
    ui::SetText(_textGrade, base::Format("Combat Power: {0}", member.grade));
    ui::SetAvatarHead(_sprHead, member.head_icon);
}

void MemberItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Deselecting must not open the card, so the base class alone handles it.
    if (selected) UIExtension::OpenUI(ui::EUIFormId::UIAllianceMemberForm, ui::FormData(_data.data));
}

} // namespace screens
