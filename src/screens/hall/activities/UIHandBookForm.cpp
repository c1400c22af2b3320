/*
 * Lists the enemies of one type as tiles and opens a page about one of them. Refresh builds the
 * entries anew from the config table and the claims record, and each entry works out its own
 * status. A tap on a tile claims a waiting reward or, once that is taken, opens the page. The
 * TaskDone event then runs Refresh again, which is how a claimed tile gets its new status.
 */
#include "screens/hall/activities/UIHandBookForm.h"

#include "config/content/ProgressTables.h"
#include "playerdata/progress/TaskServerData.h"
#include "screens/hall/activities/Support.h"
#include "server/records/Main.h"

namespace screens {

using namespace support;
using shell::EEnemyType, shell::EUnLockType;
using shell::BusinessConstants::EHandBookStatus;

// Without claims or a row the status stays Progressing. A taken reward is checked first, so it
// wins whatever the player's progress. With UnlockType Chapter and UnlockValue 5, chapter 4 leaves
// the entry locked and chapter 5 makes it claimable. Other known types compare the level, an
// unknown type never unlocks, and a player without a main record counts as 1.
void HandBookItemData::CheckStatus(const server::Task* claims) {
    if (!claims || !Config) return;
    const auto unlock = base::EnumFromDescription<EUnLockType>(Config->UnlockType);
    const server::Main* main = DataUtil::GetMain();
    const int reached = !main ? 1 : unlock == EUnLockType::Chapter ? main->chapter : main->level;
    if (server::Contains(claims->total_done, Config->TaskId))
        Status = EHandBookStatus::Finished;
    else if (unlock && reached >= Config->UnlockValue)
        Status = EHandBookStatus::Compeleted;
}

// Needs a Config, which Refresh supplies from the table for each entry.
void HandBookItem::ShowByData() {
    const bool locked = _data.Status == EHandBookStatus::Progressing;
    ui::SetSpriteByPrefix(_icon, _data.Config->Icon);
    SetText(_name, locked ? "????" : _data.Config->Name);
    SetShown(_redDotGo, _data.Status == EHandBookStatus::Compeleted);
    SetShown(_nocontentGo, locked);
    ui::SetUISpriteGray(_icon, locked);
    ui::SetUISpriteGray(_iconbg, locked);
    _icon->color = locked ? _transParentIcon : _normalIcon;
}

// Deselecting does nothing, nor does tapping a locked entry. The callback is static and holds no
// tile, so the list may be rebuilt before the answer comes.
void HandBookItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (!selected || !_data.Config) return;
    if (_data.Status == EHandBookStatus::Compeleted) Api().task_done(_data.Config->TaskId, GetAwardCallback);
    if (_data.Status == EHandBookStatus::Finished)
        ui::UIExtension::OpenUI(EUIFormId::UIEnemyDetailForm, ui::FormData(_data.Config));
}

void HandBookItem::GetAwardCallback(const base::Json& awards) {
    DataUtil::OpenUIAward(awards);
}

void UIHandBookForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    OnRefreshUI();
}

void UIHandBookForm::OnRegisterEvent() {
    Listen(EFirstType::TaskDone, {this, &UIHandBookForm::OnRefreshUI});
}

void UIHandBookForm::Refresh(EEnemyType type) {
    _selectedTab = type;
    SetButtonMove(type);
    const auto claims = Block<playerdata::TaskServerData>().GetTaskByTaskType(shell::ETaskType::SignIn);
    std::vector<HandBookItemData> entries;
    if (const auto* rows = Tb().TbHandbook->GetListByEnemyType(static_cast<int>(type)))
        for (const config::HandbookConfig* row : *rows)
            entries.emplace_back(row, claims.get());
    // Groups the entries by the order of the status enum; being stable, the sort keeps the table's
    // order within each group.
    std::ranges::stable_sort(entries, {}, &HandBookItemData::Status);
    m_ItemList_HandBook->Show(entries, {}, -1, false);
}

// The tab's position is its distance from Normal, so the buttons must stand in the order of the
// enum's values.
void UIHandBookForm::SetButtonMove(EEnemyType type) {
    HangTabs({m_Btn_Normal, m_Btn_Elite, m_Btn_Boss}, static_cast<int>(type) - static_cast<int>(EEnemyType::Normal),
             _tabNormalSprite, _tabSelectedSprite);
}

void UIHandBookForm::Btn_closeEvent() {
    Close();
}

void UIHandBookForm::Btn_NormalEvent() {
    Refresh(EEnemyType::Normal);
}

void UIHandBookForm::Btn_EliteEvent() {
    Refresh(EEnemyType::Elite);
}

void UIHandBookForm::Btn_BossEvent() {
    Refresh(EEnemyType::Boss);
}

void UIEnemyDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // HandBookItem::Select passes its Config pointer here. Without one the page is left as it is.
    Refresh(UserData<const config::HandbookConfig*>().value_or(nullptr));
}

void UIEnemyDetailForm::Refresh(const config::HandbookConfig* row) {
    if (!row) return;
    ui::SetSpriteByPrefix(m_Img_enemyIcon, row->Icon);
    SetText(m_TxtM_enemyName, row->Name);
    SetText(m_TxtM_enemyDes, row->Describe);
}

void UIEnemyDetailForm::Btn_closeEvent() {
    Close();
}

} // namespace screens
