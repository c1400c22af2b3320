/*
 * Draws one shared rank entry either as a podium figure or as a list row. The podium item takes
 * its entry through Init, which must run with a real entry before Pick or Like, since both use
 * _data. A like goes to the server, and its reply raises the item's own count and redraws the like
 * button. The row reads its entry from the list's data item instead.
 */
#include "screens/social/rank/RankItems.h"

#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/progress/DailyParamsServerData.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/display/UICharacterComp.h"

namespace screens {

using namespace social;

void TopThreeItem::Init(UserRankItemDataPtr data, int rank) {
    if (!data) return;
    _data = std::move(data);
    // The limit has to be read before ShowByData, because CheckWorship compares today's likes with
    // it.
    _maxWorShipTimes = Basic(BasicName::WORSHIP_LIMIT);
    ShowByData(rank);
}

void TopThreeItem::ShowByData(int rank) {
    SetRankIcon(rank);
    SetTextPos(rank);
    CheckWorship();
    SetInfo();
    SetPlayerIcon();
    _isFirst = false;
}

void TopThreeItem::SetRankIcon(int rank) {
    // Any other rank leaves the three icons as they are.
    if (rank < 1 || rank > 3) return;
    ui::SetShown(_rankIconFirst, rank == 1);
    ui::SetShown(_rankIconSecond, rank == 2);
    ui::SetShown(_rankIconThird, rank == 3);
}

void TopThreeItem::SetTextPos(int rank) {
    // The offset is added to the current position, so a second pass would lift the texts again
    // each time the item is shown. With the default offsets, second place moves by 10, third by 10
    // + 5 = 15, and first not at all.
    if (!_isFirst) return;
    const float rise = rank == 2 ? _secondOffsetY : rank == 3 ? _secondOffsetY + _thirdOffsetY : 0;
    for (engine::Node* node :
         {_playerName->GetNode(), _likeBtn->GetNode(), _likeCount->GetNode(), _chapterName->GetNode()})
        node->SetAnchoredPosition(node->AnchoredPosition() + base::Vec2{0, rise});
}

void TopThreeItem::CheckWorship() {
    const int today = server::Block<playerdata::DailyParamsServerData>().GetDataPoints(shell::ETaskType::WorshipTimes);
    // The limit itself is already too many: with a limit of 3, counts 0 to 2 leave the button
    // active and 3 disables it.
    const bool mayLike = today < _maxWorShipTimes;
    ui::SetShown(_redDotGo, mayLike);
    ui::SetShown(_likeIcon, mayLike);
    _likeBtn->SetInteractable(mayLike);
    // The entry keeps the number from the time of the fetch, so likes given here are added on top:
    // 120 fetched and 2 given show 122.
    ui::SetText(_likeCount, std::int64_t{_data->Likes} + m_likesGiven);
}

void TopThreeItem::SetInfo() {
    ui::SetText(_playerName, _data->Name);
    if (const auto value = _data->Value(true)) ui::SetText(_chapterName, *value);
}

void TopThreeItem::SetPlayerIcon() {
    ui::SetShown(_weaponQualityIcon, false);
    ui::SetShown(_uiCharacterComp, true);
    if (_data->RankWeaponData)
        _uiCharacterComp->SetOtherPlayerHoldWeapon(&_data->Avatar, _data->RankWeaponData->weapon_id);
    else
        _uiCharacterComp->SetOtherPlayer(&_data->Avatar);
}

void TopThreeItem::Pick() {
    SelectAction(_data);
}

void TopThreeItem::Like() {
    // The like is counted only when the reply comes, and before CheckWorship, which writes the
    // sum.
    const auto onLiked = [this](const base::Json& awards) {
        ShowAwards(awards);
        ++m_likesGiven;
        CheckWorship();
    };
    server::Api().worship_user(_data->UserId, {this, onLiked});
}

void UserRankItem::ShowByData() {
    // Places count from 1, so an Index of 0 stands for an entry without a place and swaps the
    // number for the unranked text.
    ui::SetShown(_rankGo, _data->Index != 0);
    ui::SetShown(_unInRankText, _data->Index == 0);
    ui::SetText(_rankIndex, _data->Index);
    ui::SetShown(_selfBg, _data->IsSelf);
    ui::SetText(_userName, _data->Name);
    if (const auto value = _data->Value(false)) ui::SetText(_chapterName, *value);
    SetIcon();
}

void UserRankItem::SetIcon() {
    const auto& weapon = _data->RankWeaponData;
    ui::SetShown(_userIcon, !weapon);
    ui::SetShown(_userIconbg, !weapon);
    ui::SetShown(_weaponIconbg, weapon != nullptr);
    ui::SetShown(_weaponQualityIcon, false);
    if (!weapon) return ui::SetAvatarHead(_userIcon, _data->Avatar.head_icon);

    const config::WeaponConfig* row = config::Tb().TbWeapon->GetOrDefault(weapon->weapon_id);
    // A weapon that is not in the table leaves both sprites unchanged.
    if (!row) return;
    ui::SetSpriteByName(_weaponIcon, row->Icon);
    ui::SetSpriteByPrefix(_weaponIconbg, shell::DataUtil::GetQuality(shell::QualityPrefix::ItemBg, row->Quality));
}

} // namespace screens
