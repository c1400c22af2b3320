/*
 * Lays the challenge table out as a flat sequence of lines, a heading for each chapter followed by
 * lines of cards, and feeds them to a looping list by index. A tap on a card either claims its
 * award or stores the challenge in the player's challenge data and opens the start dialog. The
 * dialog takes no argument: it reads the choice back from that same data, so the choice must be
 * stored before the dialog opens. Starting then fills the battle request and raises the scene
 * change flag on the current procedure.
 */
#include "screens/hall/activities/UIChapterChallengeForm.h"

#include "battle/rules/data/BattleInterfaceData.h"
#include "config/content/ChapterTables.h"
#include "config/content/EntityTables.h"
#include "config/content/ProgressTables.h"
#include "engine/widgets/ScrollView.h"
#include "framework/localization/LocalizationComponent.h"
#include "screens/hall/activities/Support.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/util/SceneUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {
namespace {

using namespace support;
using enum playerdata::EChapterChallengeStatus;

// The indices by which the list's GetItem picks a template, so they have to agree with the order
// of the templates in the list.
constexpr int kTitleTemplate = 0, kGridTemplate = 1;

playerdata::ChapterChallengeServerData& Challenges() {
    return Block<playerdata::ChapterChallengeServerData>();
}

} // namespace

// Needs itemData to be set. It fetches the status anew and stores it, and OnClickBtn later acts on
// that stored status, so the tap matches what the card shows.
void ChapterChallengeItem::RefreshStatus() {
    status = Challenges().GetChapterChallengeStatus(itemData->Id);
    ui::SetSpriteByName(m_IconBgImg, itemData->IconBg);
    ui::SetSpriteByName(m_IconMonsterImg, itemData->Icon);
    SetShown(m_Trans_Play, status == UnFinished);
    SetShown(m_AwardTipGo, status == FinishedUnGotAward);
    SetShown(m_IconFinishedImg, status == AlreadyGotAward);

    // The text doubles as the lock flag: if it stays empty, the card is drawn in colour. A
    // ChapterRequirement of 6 asks for chapter 5, and one of 0 or 1 asks for chapter 1.
    std::string lock;
    // In two lines at a label's size, where "Unlocked by Completing the Previous Difficulty" took four on a card.
    if (status == NotMeetPreChapterRequirement) lock = "Clear the easier difficulty first";
    // The requirement is the chapter to reach, which clearing the one before it opens.
    if (status == None || status == NotMeetChapterRequirement)
        lock = Format("Please Complete Chapter {0} First", std::max(1, itemData->ChapterRequirement - 1));
    SetText(m_LockText, lock);

    const bool grey = !lock.empty();
    DataUtil::SetUIGray(GetNode(), grey);
    // One star for each step of difficulty. They are greyed one by one here, as they are spawned
    // after the card itself was greyed.
    shell::UtilsExtension::SpawnChildren(
        m_StarParent, m_Trans_Star, itemData->Difficulty,
        [grey](int, engine::Node* star) { ui::SetUISpriteGray(star->GetComponent<engine::Image>(), grey); });
}

void ChapterChallengeItem::BindData(int currentIndex, ui::CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    itemData = data ? data->GetData<const config::ChapterChallengeConfig*>() : nullptr;
    if (itemData) RefreshStatus();
}

void ChapterChallengeItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (selected && itemData) OnClickBtn();
}

// A claim ends at the second test, since its status is not UnFinished either. Locked and already
// claimed cards also stop there, without a message.
void ChapterChallengeItem::OnClickBtn() {
    if (status == FinishedUnGotAward) Api().challenge_award(itemData->Id, ShowAward());
    if (status != UnFinished) return;
    Challenges().SetSelectChapterChallenge(itemData);
    ui::UIExtension::OpenUI(EUIFormId::UIChapterChallengeStartForm);
}

// The slots are fixed children of the line, so a short line hides those left over. Both showing
// and hiding are set here, which lets the same line be filled again with a different number of
// cards.
void ChapterChallengeList::Init(const ChallengeRows& configs) {
    for (std::size_t i = 0; i < m_ChapterChallengeItems.size(); ++i) {
        ChapterChallengeItem* slot = m_ChapterChallengeItems[i];
        SetShown(slot, i < configs.size());
        if (i >= configs.size()) continue;
        // The row goes in directly, without BindData, and has to be there before RefreshStatus
        // reads it.
        slot->itemData = configs[i];
        slot->RefreshStatus();
    }
}

void UIChapterChallengeForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    m_SRect_scrollReuse->GetComponent<engine::ScrollView>()->onValueChanged.Add(
        {this, &UIChapterChallengeForm::ShowTop});
}

void UIChapterChallengeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    ShowView();
}

void UIChapterChallengeForm::ShowTop(base::Vec2) {
    DataUtil::SetUIGray(m_Btn_top->GetNode(), m_SRect_scrollReuse->GetComponent<engine::ScrollView>()->Offset().y < 1);
}

void UIChapterChallengeForm::OnRegisterEvent() {
    Listen(EFirstType::ChallengeAward, {this, &UIChapterChallengeForm::ShowView});
}

// Runs on opening and again on each ChallengeAward event, so the lines are rebuilt and the list
// jumps to its target both times. A challenge whose award waits takes precedence over
// MinChapterChallenge.
void UIChapterChallengeForm::ShowView() {
    SpawnWithTitleGrid();
    const auto* target = Challenges().CanGetAwardChallengeConfig;
    if (!target) target = Challenges().MinChapterChallenge;
    auto line = std::ranges::find_if(
        allItemDatas, [&](const ChapterChallentData& data) { return std::ranges::count(data.Configs, target) > 0; });
    // The list opens at the heading of the target's chapter, so that the player sees where it stands.
    if (line == allItemDatas.end()) line = allItemDatas.begin();
    // Lines of cards have no title, so this walks back to the nearest heading. The test against
    // begin() comes first and also covers an empty list, where there is no line to read.
    while (line != allItemDatas.begin() && line->Title.empty())
        --line;
    m_SRect_scrollReuse->ScrollTo(static_cast<int>(line - allItemDatas.begin()));
    // Called directly too, so that the button is right even if the jump reports no change of
    // offset.
    ShowTop();
}

void UIChapterChallengeForm::SpawnWithTitleGrid() {
    allItemDatas.clear();
    for (const auto& [chapter, difficulties] : Tb().TbChapterChallenge->ChapterAndDifDic) {
        allItemDatas.push_back(
            {.Title = framework::JoinWords(Format("{0}.", chapter), Tb().TbChapter->Get(chapter).ChapterName)});
        for (const auto& [difficulty, row] : difficulties) {
            const ChallengeRows& last = allItemDatas.back().Configs;
            // A heading has no Configs, so the first difficulty after it opens a new line. With
            // two columns, a chapter of three difficulties at the start takes index 0 for its
            // heading, 1 for two cards and 2 for the third; the next heading is at 3. `last` must
            // not be used after emplace_back, which may move the lines.
            if (last.empty() || std::ssize(last) >= m_GridColumnCount) allItemDatas.emplace_back();
            allItemDatas.back().Configs.push_back(row);
        }
    }
    m_SRect_scrollReuse->ApplyData(static_cast<int>(allItemDatas.size()),
                                   {this, &UIChapterChallengeForm::OnGetItemByIndex});
}

// Called by the list with an index into allItemDatas, so the lines have to stay in step with the
// count given to ApplyData.
engine::Node* UIChapterChallengeForm::OnGetItemByIndex(int index) {
    const ChapterChallentData& line = allItemDatas.at(index);
    engine::Node* node = m_SRect_scrollReuse->GetItem(line.Title.empty() ? kGridTemplate : kTitleTemplate);
    if (line.Title.empty())
        node->GetComponent<ChapterChallengeList>()->Init(line.Configs);
    else
        SetText(node->GetComponent<ChapterChallengeTitleItem>()->m_TitleText, line.Title);
    return node;
}

void UIChapterChallengeForm::Btn_ExitEvent() {
    Close();
}

void UIChapterChallengeForm::Btn_topEvent() {
    m_SRect_scrollReuse->ScrollTo(0);
}

void ChallengeBuffItem::ShowByData() {
    ui::SetSpriteByPrefix(m_Img_Icon, _data->Icon);
    SetText(m_TxtM_Name, _data->Name);
    SetText(m_TxtM_Describe, _data->Describe);
}

// A missing choice is logged and leaves both item lists unfilled. Btn_GetEvent tests the same
// pointer and then starts nothing.
void UIChapterChallengeStartForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    chapterChallengeConfig = Challenges().CurChapterChallenge;
    if (!chapterChallengeConfig) return startup::Logger::Error("chapterChallengeConfig is null");

    std::vector<const config::BuffConfig*> buffs;
    for (const int id : chapterChallengeConfig->MonsterBuffs)
        buffs.push_back(&Tb().TbBuff->Get(id));
    m_ItemList_Buff->Show(buffs);
    CreateDefaultItemList(chapterChallengeConfig->ItemList, m_ItemList_Award);
}

void UIChapterChallengeStartForm::Btn_CloseEvent() {
    Close();
}

void UIChapterChallengeStartForm::Btn_GetEvent() {
    if (!chapterChallengeConfig) return;
    const config::ChapterChallengeConfig* chosen = Challenges().CurChapterChallenge;
    // Cleared first, so that nothing of an earlier request goes into this battle. The scene
    // trigger is raised last, once the request is complete.
    battle::BattleRequest().Clear();
    battle::BattleRequest().SetMainlineChallenge(chosen ? chosen->Id : 0);
    base::Deref(shell::BusinessProcedureBase::Current()).ChangeSceneTrigger = true;
}

} // namespace screens
