/*
 * Shows the sign-in calendar and the chests for the total of days signed. Each refresh creates new
 * data objects from the signing table and the player's record, and hands them to the items, which
 * release the ones they held before. The last day of the calendar has an item of its own outside
 * the list, filled by the same SingleShow. Claims go to the server, and the Signing event then
 * redraws both halves, so no item changes its own state after a tap.
 */
#include "screens/hall/activities/UIDailySignForm.h"

#include "config/content/TaskTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/progress/SigningServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/TableUtil.h"

namespace screens {
namespace {

using namespace support;
namespace Creator = ui::Creator;

std::string DaysText(int days) {
    return framework::JoinWords(days, "Day(s)");
}

playerdata::SigningServerData& Signing() {
    return Block<playerdata::SigningServerData>();
}

} // namespace

// Fills every field again and returns itself, so an object can be used for another id. The largest
// requirement among rows of the same SignType becomes the length of the cycle.
DailySignData& DailySignData::Create(int id) {
    itemId = id;
    Config = shell::SomeIfFound(Tb().TbSigning->GetOrDefault(id));
    RequirementMax = Config.IsSome() ? shell::TableUtil::RequirementMax(*Tb().TbSigning, Config.Value()->SignType) : 0;
    Server = shell::SomeIfFound(Signing().ReadData());
    return *this;
}

// The days signed in the running cycle. With a cycle of 7 and 9 sign-ins in all, 9 % 7 = 2: days 1
// and 2 are signed and day 3 is next. Without a record or a length it is 0, which also keeps the
// division from a zero.
int DailySignData::DaysIntoCycle() const {
    return Server.IsSome() && RequirementMax > 0 ? Server.Value()->sign_times % RequirementMax : 0;
}

bool DailySignData::IsSigned() const {
    return Config.IsSome() && Server.IsSome() && DaysIntoCycle() >= Config.Value()->Requirement;
}

// The date is that of UTC+8, and its text has to have the form of last_sign for the comparison to
// work. Without this test the next day would be open as soon as one was signed. A player with no
// record yet has 0 days, so day 1 is open.
bool DailySignData::CanSignToday() const {
    const std::string today = shell::TimeUtils::DateTimeToYYMMDD(shell::TimeUtils::BeiJingDateTime());
    if (Config.IsNone() || (Server.IsSome() && Server.Value()->last_sign == today)) return false;
    return Config.Value()->Requirement == DaysIntoCycle() + 1;
}

AccSignData& AccSignData::Create(int id) {
    Config = Tb().TbSigning->GetOrDefault(id);
    // The done test goes by the number of days, while CanAccSign below goes by the row's id.
    IsAccSign = Config && Signing().IsAccumulateDone(Config->Requirement);
    CanAccSign = Signing().CanAccSign(id);
    return *this;
}

void DailySignItem::SingleShow(DailySignDataPtr data) {
    // Showing the same object again must not release it, as it is still in use.
    if (data != itemData_) Creator::Release(itemData_);
    itemData_ = std::move(data);
    if (itemData_ && itemData_->Config.IsSome()) ShowView(*itemData_->Config.Value());
}

void DailySignItem::BindData(int currentIndex, ui::CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    SingleShow(data ? data->GetData<DailySignDataPtr>() : nullptr);
}

void DailySignItem::ShowView(const config::SigningConfig& row) {
    SetText(m_DayTmp, Format("Day {0}", row.Requirement));
    // The day's data travels along with each award, and AwardItemSign::ShowDay reads it back from
    // the custom options as the same pointer type.
    Creator::CreateItemList(row.ItemList, {.Data = itemData_}, m_CommonItemList);
    SetShown(m_FinishGo, itemData_->IsSigned());
    SetShown(m_RedPointGo, itemData_->CanSignToday());
    m_SignBtn->SetInteractable(itemData_->CanSignToday());
}

void DailySignItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (selected) OnClickSign();
}

// Reached by selecting the item and, for the last day, from the form's own button, so it cannot
// rely on the state of m_SignBtn. The request names no day.
void DailySignItem::OnClickSign() {
    if (!itemData_) return;
    if (itemData_->IsSigned()) return ui::UIExtension::OpenTips("Already Checked In Today");
    Api().signing_award(ShowAward());
}

void AwardItemSign::OnSomeFuncShow(const config::ItemConfig& row) {
    ItemMono::OnSomeFuncShow(row);
    ShowDay();
}

void AwardItemSign::OnSomeFuncShow(const config::EquipmentConfig& row) {
    ItemMono::OnSomeFuncShow(row);
    ShowDay();
}

// Runs after the base class has shown the row, so what it sets here stands. An award that came
// without a day has its button disabled and keeps the rest as the base left it.
void AwardItemSign::ShowDay() {
    const auto day = _itemMonoData->CustomOptions.GetData<DailySignDataPtr>();
    // The award's own button is off on the day that can be signed now, and on for signed days and
    // for those still to come.
    m_ClickButton->SetEnabled(day && (day->IsSigned() || !day->CanSignToday()));
    if (!day) return;
    SetShown(m_SelectedGo, day->IsSigned());
    SetShown(m_TextCount, !day->IsSigned());
}

void AccSignItem::BindData(int currentIndex, ui::CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    // The new data is stored before the old is released, and the comparison spares an object that
    // is bound a second time.
    const auto previous = std::exchange(itemData, data ? data->GetData<std::shared_ptr<AccSignData>>() : nullptr);
    if (previous != itemData) Creator::Release(previous);
    if (!itemData) return;
    ShowChest(itemData->Config ? DaysText(itemData->Config->Requirement) : "", itemData->CanAccSign,
              itemData->IsAccSign, m_AnimationUI);
}

// A chest that is not ready, whether too early or already emptied, shows its contents at its own
// position instead. The claim names the chest by its number of days, not by its row id.
void AccSignItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (!selected || !itemData || !itemData->Config) return;
    if (itemData->CanAccSign)
        Api().signing_accumulate_award(itemData->Config->Requirement, ShowAward());
    else
        DataUtil::OpenBoxAward(itemData->Config->ItemList, GetNode()->Position());
}

void UIDailySignForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    OnRefreshUI();
}

void UIDailySignForm::OnRegisterEvent() {
    Listen(EFirstType::Signing, {this, &UIDailySignForm::OnRefreshUI});
}

void UIDailySignForm::OnRefreshUI() {
    ShowAccumulate();
    ShowDailySign();
}

void UIDailySignForm::ShowAccumulate() {
    const auto& record = Signing().ReadData();
    // The whole count, not the place in the cycle: after 9 sign-ins it says 9 while the calendar
    // stands at 2 of 7.
    SetText(m_TxtM_accDay, DaysText(record ? record->sign_times : 0));
    std::vector<std::shared_ptr<AccSignData>> chests;
    for (const config::SigningConfig* row : Signing().GetFourthAccSigningConfigs())
        chests.push_back(Creator::Create<AccSignData>(row->Id));
    m_ItemList_AccSign->Show(chests);
    m_Img_progress->fillAmount = Signing().GetAccumulateProgress();
}

void UIDailySignForm::ShowDailySign() {
    const config::TbSigning& table = *Tb().TbSigning;
    const auto& lastDay = base::Deref(shell::TableUtil::GetRequirementMaxConfig(table, shell::ESignType::Day));
    std::vector<DailySignDataPtr> days;
    // The last day is left out by address, so both helpers have to return pointers to the table's
    // own rows; with copies it would appear twice.
    for (const config::SigningConfig* row : shell::TableUtil::GetDataByESignType(table, shell::ESignType::Day))
        if (row != &lastDay) days.push_back(Creator::Create<DailySignData>(row->Id));
    m_ItemList_SignDays->Show(days);
    DailySign7Item->SingleShow(Creator::Create<DailySignData>(lastDay.Id));
}

void UIDailySignForm::Btn_closeEvent() {
    Close();
}

void UIDailySignForm::Btn_day7Event() {
    DailySign7Item->OnClickSign();
}

} // namespace screens
