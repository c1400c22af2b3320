/*
 * Turns a board's record, or the player's own data, into one entry that podium and list can draw
 * alike. Of the four record pointers only the one for the entry's board is filled, and Value and
 * the items test them to learn what to show. The first constructor reads a server record. The
 * second builds the entry for a player who has no place, through ShowByNull.
 */
#include "screens/social/rank/UserRankItemData.h"

#include "base/Format.h"
#include "config/content/ChapterTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/growth/WeaponServerData.h"
#include "screens/social/club/ClubState.h"
#include "server/records/GrowthRecords.h"
#include "server/records/Main.h"
#include "server/records/UserInfo.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"

namespace screens {

using namespace social;

// A template, because the boards' records and the club's captain are separate types that share
// just these field names.
template <class Row>
void UserRankItemData::TakePlayer(const Row& row) {
    UserId = row.user_id;
    Avatar = row.avatar;
    Likes = row.worshiped_times;
    Name = row.name;
}

UserRankItemData::UserRankItemData(int position, const base::Json& record, ERankType rankType)
    : Index(position + 1), RankType(rankType) {
    // ReadJson fills the shared pointer it is given, and the result refers to the record held by
    // the member, so it stays valid after the lambda returns.
    const auto read = [&](auto& row) -> const auto& {
        base::ReadJson(base::ExpectObject(record), row);
        return *row;
    };
    switch (rankType) {
    case ERankType::Chapter: TakePlayer(read(RankChapterData)); break;
    case ERankType::Grade: TakePlayer(read(RankGradeData)); break;
    case ERankType::Weapon: TakePlayer(read(RankWeaponData)); break;
    // The order matters: TakePlayer first sets the captain's name, which the club's name then
    // replaces. Id, avatar and likes remain the captain's.
    case ERankType::Alliance: TakePlayer(read(RankAllianceData).captain); Name = RankAllianceData->alliance.name;
    }
    IsSelf = UserId == server::Player().id;
}

UserRankItemData::UserRankItemData(ERankType rankType) : RankType(rankType), IsSelf(true) {
    ShowByNull();
}

void UserRankItemData::ShowByNull() {
    Name = server::Player().name;
    Avatar.head_icon = shell::DataUtil::GetAvatar().head_icon;
    switch (RankType) {
    case ERankType::Chapter:
        RankChapterData = std::make_shared<server::RankChapterData>();
        RankChapterData->chapter = server::Player().chapter;
        break;
    case ERankType::Grade:
        RankGradeData = std::make_shared<server::RankGradeData>();
        // Without attribute data the grade keeps its default.
        if (const auto& attribute = server::Snapshot().attribute) RankGradeData->grade = attribute->grade;
        break;
    case ERankType::Weapon:
        RankWeaponData = std::make_shared<server::RankWeaponData>();
        // The record exists even if there is no weapon to show, so the entry still counts as one
        // of the weapon board.
        if (const auto best = server::Block<playerdata::WeaponServerData>().GetRankShowWeapon()) {
            RankWeaponData->quality = best->quality;
            RankWeaponData->weapon_id = best->weapon_id;
            RankWeaponData->star = best->star;
        }
        break;
    case ERankType::Alliance:
        const auto club = OwnClub();
        Name = club ? club->name : "Not in a Club";
        // Without a club the record stays null, and Value then gives an empty text.
        if (!club) break;
        RankAllianceData = std::make_shared<server::RankAllianceData>();
        RankAllianceData->alliance = *club;
        const auto captain = ClubData().GetMemeberByName(club->captain_name);
        // The captain is looked up by name among the club's members; if none is found, the icon
        // falls back to 0.
        Avatar.head_icon = captain ? captain->head_icon : 0;
    }
}

// No value, as opposed to an empty text, tells the caller to leave its label unchanged. That
// happens only for a weapon missing from the table.
std::optional<std::string> UserRankItemData::Value(bool onPodium) const {
    if (RankChapterData) {
        // Clearing the last chapter takes a player past the table; there, as in the hall, the last chapter is shown.
        const int reached = std::min(RankChapterData->chapter, config::Tb().TbChapter->MaxChapterConfig().Id);
        // A chapter without a row still shows its number, with an empty name after it.
        const config::ChapterConfig* chapter = config::Tb().TbChapter->GetOrDefault(reached);
        return framework::JoinWords(base::Format("{0}.", reached), chapter ? chapter->ChapterName : "");
    }
    // The podium shows the grade in full digits, while the row passes it through FormatInt.
    if (RankGradeData)
        return onPodium ? std::to_string(RankGradeData->grade) : shell::Util::FormatInt(RankGradeData->grade);
    if (RankWeaponData) {
        const config::WeaponConfig* weapon = config::Tb().TbWeapon->GetOrDefault(RankWeaponData->weapon_id);
        if (!weapon) return std::nullopt;
        const config::QColorConfig* quality = config::Tb().QColor->GetOrDefault(RankWeaponData->quality);
        // The podium is too narrow for both on one line: there the name stands above the quality.
        return base::Format(onPodium ? "{0}\n{1} {2}" : "{0}   {1} {2}", weapon->Name,
                            quality ? quality->Name : "Normal", framework::JoinWords(RankWeaponData->star, "Star"));
    }
    return RankAllianceData ? shell::Util::LevelText(RankAllianceData->alliance.level) : "";
}

} // namespace screens
