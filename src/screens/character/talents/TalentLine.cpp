/*
 * Draws a line of the talent page as three cells and a side cell. TalentLineItem builds a
 * TalentSingleItemData for each cell, and its constructor works out there and then whether the
 * talent is learnt, within the player's level or next in turn. The cells draw and answer taps from
 * that snapshot, so a change in the player's data shows only once the line is bound again.
 */
#include "screens/character/talents/TalentLine.h"

#include "config/content/LevelTables.h"
#include "playerdata/growth/TalentServerData.h"
#include "screens/character/Display.h"
#include "server/routing/MainSceneData.h"
#include "ui/UIExtension.h"

namespace screens {

using Direction = TalentLineItemData::TalentLineDirection;
using Place = TalentLineItemData::TalentSingleItemPosition;
using State = TalentSingleItemData::TalentSingleStatus;

// A side cell stands outside the line's path, so it gets no direction and compares itself with the
// next big talent instead of the next ordinary one.
TalentSingleItemData::TalentSingleItemData(const TalentLineItemData& line, Place position,
                                           const config::TalentConfig* talent)
    : TalentLineDirection(position == Place::Side ? Direction::None : line.Direction), TalentConfig(talent),
      TalentItemPosition(position), OnSelectTalentSingleItem(line.OnSelectTalentSingleItem),
      NextTalentConfig(position == Place::Side ? line.NextRightTalentConfig : line.NextTalentConfig) {
    const config::TalentConfig* row = talent ? talent : Tb().TbTalent->GetNextBigTalent(line.RequireLevel);
    if (!row) return;
    // Below the required level the status stays UnActive, and whether the talent is learnt is not
    // asked.
    if (playerdata::TalentServerData::IsTalentReachLevel(row->Id))
        Status = GetIsActive(*row) ? State::Active : State::ReachLevel;
    IsShowRedDot = GetIsNext(row) && GetIsCanActive(row);
}

bool TalentSingleItemData::GetIsActive(const config::TalentConfig& row) {
    return server::Block<playerdata::TalentServerData>().TalentActivated(row.Id);
}

bool TalentSingleItemData::GetIsCanActive(const config::TalentConfig* row) {
    return playerdata::TalentServerData::GetIsCanActive(row);
}

// The parameter's type is written with its namespace because the member of the same name hides it
// inside the class.
void TalentSingleItem::BindData(screens::TalentSingleItemData data) {
    TalentSingleItemData = std::move(data);
    ShowData();
}

// The first cell of a line is entered from below, the others from the side the path comes from. In
// a left-to-right line the left cell shows the bottom piece, the center and right cells their left
// piece; a right-to-left line mirrors this. A cell with no direction counts as a first one.
void TalentSingleItem::ShowData() {
    const auto& data = TalentSingleItemData;
    const Direction direction = data.TalentLineDirection;
    const bool startsLine =
        direction == Direction::None ||
        data.TalentItemPosition == (direction == Direction::LeftToRight ? Place::Left : Place::Right);
    const auto showPath = [&](engine::Node* dark, engine::Node* lit, bool shown) {
        SetShown(dark, shown);
        SetShown(lit, shown && data.Status == State::Active);
    };
    showPath(m_lineBottom, m_lineBottomActive, startsLine);
    showPath(m_LineLeft, m_LineLeftActive, !startsLine && direction == Direction::LeftToRight);
    showPath(m_LineRight, m_LineRightActive, !startsLine && direction == Direction::RightToLeft);
    SetShown(m_Bg, data.TalentConfig);
    if (data.TalentConfig) ShowContent();
}

void TalentSingleItem::ShowContent() {
    const auto& data = TalentSingleItemData;
    ui::SetSpriteByName(m_Icon, data.TalentConfig->TalentIcon);
    const bool learnt = data.Status == State::Active;
    const engine::SpritePtr& tile = learnt                                              ? m_LearntSprite
                                    : data.IsNext() && data.Status == State::ReachLevel ? m_NextSprite
                                                                                        : m_LockedSprite;
    // A tile picture already tells the state, so the background is greyed only where there is
    // none.
    if (tile) m_Bg->sprite = tile;
    m_Icon->grey = !learnt;
    m_Bg->grey = !tile && !learnt;
    SetShown(m_RedDot, data.IsShowRedDot);
}

void TalentSingleItem::OnSelectItem() {
    const auto& data = TalentSingleItemData;
    if (!data.TalentConfig) return;
    // Being next or learnt is tested before the level, so the tips below go only to talents that
    // are neither.
    if (data.IsNext() || data.Status == State::Active) return data.OnSelectTalentSingleItem(this);
    // A talent whose turn has not come says what comes first.
    ui::UIExtension::OpenTips(data.Status == State::UnActive
                                  ? base::Format("Reach level {0} first.", data.TalentConfig->RequireLevel)
                                  : std::string("Learn the talent before it first."));
}

void TalentLineItem::BindData(screens::TalentLineItemData data) {
    TalentLineItemData = std::move(data);
    ShowByData();
}

void TalentLineItem::ShowByData() {
    const auto& line = TalentLineItemData;
    if (line.TalentConfigs.size() != 3) return Logger::Error(" TalentConfigs.Count != 3");
    // The talents come in path order, and a right-to-left line lays them out mirrored: left is 2
    // and the right cell takes 2 - 2 = 0, so a, b, c stand as c, b, a. The size check above keeps
    // these indices in range.
    const int left = line.Direction == Direction::LeftToRight ? 0 : 2;
    m_talentSingleItemLeft->BindData({line, Place::Left, line.TalentConfigs[left]});
    m_talentSingleItemCenter->BindData({line, Place::Center, line.TalentConfigs[1]});
    m_talentSingleItemRight->BindData({line, Place::Right, line.TalentConfigs[2 - left]});
    SetText(m_TxtLevel, line.RequireLevel);
    m_LevelBg->grey = server::Player().level < line.RequireLevel;
    SetBigTalentConfig();
}

void TalentLineItem::SetBigTalentConfig() {
    m_BigItem->BindData({TalentLineItemData, Place::Side, TalentLineItemData.RightTalentConfig});
}

} // namespace screens
