/*
 * Shows one chapter of the hall with its boxes and lets the player page through the chapters.
 * HandleDataBeforeShow copies the player's state into the view and sets the page and the pager's
 * range; ShowView draws from those copies, so it has to come second. A page turn runs from the
 * pager through TurnTo to ShowView, while a box award redraws just the button, the slider and the
 * boxes. A box item works out its own state from the player's progress and sends the claim itself.
 */
#include "screens/hall/ChapterView.h"

#include "battle/rules/events/BattleEvents.h"
#include "config/ConfigUtil.h"
#include "config/content/ChapterTables.h"
#include "config/content/ProgressTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "playerdata/progress/UserChapterServerData.h"
#include "server/commands/WebApi.h"
#include "server/records/UserInfo.h"
#include "server/reddot/EventTypes.h"
#include "server/routing/MainSceneData.h"
#include "server/routing/MainServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/AnimationUtil.h"
#include "startup/launch/GameEntry.h"
#include "ui/Controls.h"

namespace screens {
namespace {

using config::Tb;

playerdata::UserChapterServerData& Progress() {
    return server::Block<playerdata::UserChapterServerData>();
}

} // namespace

void ChapterBoxItem::ShowView() {
    const std::shared_ptr<server::UserChapter> progress = server::Snapshot().user_chapter;
    if (!progress) return;
    _isGet = std::ranges::count(progress->chapter_box, _data->Id) > 0;
    // Despite its name, the check is used for a box that can be claimed now; boxes already taken
    // are those in chapter_box. A box that is neither shows m_UnGetGo.
    const bool claimable = Progress().IsChapterBoxGet(_data->Id);
    ui::SetText(m_DistanceTmp, base::Format("{0}m", _data->Requirement));
    m_UnGetGo->SetActive(!_isGet && !claimable);
    redDot->SetActive(claimable);
    m_ClaimedGo->SetActive(_isGet);
    ui::SetShown(m_Skeleton, _isGet || claimable);
    if (_isGet || claimable) shell::Util::PlaySkeletonGraphicAnimation(m_Skeleton, _isGet ? "open" : "idle", !_isGet);
}

void ChapterBoxItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (!selected || !_data) return;
    // A box already claimed also ends here, so a second tap shows its contents and sends no
    // request.
    if (_isGet || !Progress().IsChapterBoxGet(_data->Id)) return ShowToolTipBox();
    server::Api().chapter_box_award(_data->Id, [](const base::Json& data) { shell::DataUtil::OpenUIAward(data); });
}

void ChapterBoxItem::ShowToolTipBox() {
    shell::DataUtil::OpenBoxAward(config::ConfigUtil::Get<int, int>(*_data, "Item", "ItemAmount"),
                                  GetNode()->Position());
}

void ChapterView::OnCreate() {
    m_LeftBtn->onClick.Add({this, [this] { _doubleSideSelect.Last(); }});
    m_RightBtn->onClick.Add({this, [this] { _doubleSideSelect.Next(); }});
    m_GetRewardBtn->onClick.Add({this, [this] { Init(true); }});
    _doubleSideSelect.SetClickAction({this, &ChapterView::OnClickLast}, {this, &ChapterView::OnClickNext});
    m_subscriptions.Add(server::EFirstType::ChapterBoxAward, {this, &ChapterView::OnRefreshChapterBoxAward});
}

// The hall is reused, so the view may come back to another player, a new chapter or a longer distance.
void ChapterView::OnEnable() {
    // Reloads only for another player or chapter; otherwise the page last looked at stays.
    // ShowView still runs, since the distance may have grown.
    if (m_playerId != server::Player().id || _serverChapter != server::Player().chapter) HandleDataBeforeShow(false);
    ShowView();
    PlayAnimationUI();
}

void ChapterView::Init(bool jump) {
    HandleDataBeforeShow(jump);
    ShowView();
}

void ChapterView::SetCurrentPageIndex(int index) {
    _currentPageIndex = index;
    // An index outside the table is stored, but the chapter shown before is kept.
    if (index >= 0 && index < std::ssize(_chapterConfigs)) _currentChapterConfig = _chapterConfigs[index];
}

base::Task<> ChapterView::PlayAnimationUI() {
    // The button is shrunk a frame later, and grows back with a slight overshoot.
    co_await engine::Time::NextFrame();
    engine::Node* button = m_GetRewardBtn->GetNode();
    button->SetLocalScale(0);
    engine::Tween::Scale(button, 1, 0.3f).SetEase(engine::Ease::OutBack);
}

void ChapterView::OnRefreshChapterBoxAward() {
    // A claim can move the first chapter with an unopened box, so this is read again before the
    // button is drawn from it.
    _unGetRewardChapter = Progress().GetChapterUnGetReward();
    ShowBoxProgress();
}

void ChapterView::HandleDataBeforeShow(bool jump) {
    _chapterConfigs = Tb().TbChapter->DataList();
    m_playerId = server::Player().id;
    _serverChapter = server::Player().chapter;
    _unGetRewardChapter = Progress().GetChapterUnGetReward();
    // A player beyond the table gets its last row.
    const auto pageOf = [&](int chapter) {
        const auto found = std::ranges::find(_chapterConfigs, chapter, &config::ChapterConfig::Id);
        // A missing chapter is found at the end: with 10 rows, min(10, 9) gives page 9. An empty
        // table gives -1, which leaves the chapter unset, and ShowView then draws nothing.
        return static_cast<int>(std::min(found - _chapterConfigs.begin(), std::ssize(_chapterConfigs) - 1));
    };
    SetCurrentPageIndex(pageOf(jump ? _unGetRewardChapter : _serverChapter));
    // The second number is how many pages can be reached. With ids from 1 up and the player in
    // chapter 4, that is 4, also when a jump opens page 1.
    _doubleSideSelect.Init(_currentPageIndex, pageOf(_serverChapter) + 1);
}

void ChapterView::TurnTo(int page) {
    SetCurrentPageIndex(page);
    ShowView();
}

void ChapterView::ShowView() {
    if (!_currentChapterConfig) return;
    const int chapter = _currentChapterConfig->Id;
    ui::SetShown(m_LeftBtn, !_doubleSideSelect.IsFirst());
    ui::SetShown(m_RightBtn, !_doubleSideSelect.IsLast());
    ui::SetText(m_TitleTmp, _currentChapterConfig->ChapterName);
    ui::SetText(m_ContentTmp, base::Format("Chapter {0}", chapter));
    // Paging is selecting: each redraw makes the shown chapter the current one and has the terrain
    // follow it.
    server::MainServerData::ServerData().SetCurrentChapter(chapter);
    ShowBoxProgress();
    startup::GameEntry::Event()->Fire(battle::MainSceneTerrainUpdateEvent::Create(chapter));
}

void ChapterView::ShowBoxProgress() {
    if (!_currentChapterConfig) return;
    // Shown only while a chapter before the player's own has a box left, such as 3 for a player in
    // 5.
    ui::SetShown(m_GetRewardBtn, _unGetRewardChapter < _serverChapter);
    // On the chapter that it leads to, the button has nowhere to go.
    shell::DataUtil::SetUIGray(m_GetRewardBtn->GetNode(), _currentChapterConfig->Id == _unGetRewardChapter);
    m_ProgressSlider->SetValue(Progress().GetChapterRewardProgress(_currentChapterConfig->Id));
    const auto* boxes = Tb().TbChapterBox->GetChapterBox(_currentChapterConfig->Id);
    // A chapter without boxes shows an empty list, which clears the rows of the chapter before.
    m_BoxList->Show(boxes ? *boxes : config::RowList<config::ChapterBoxConfig>(), {}, -1, false);
}

} // namespace screens
