/*
 * Limits when minors may play and how much they may pay. At login the player's age group decides:
 * an adult passes at once, others confirm a tip, and inside the play window a repeating timer
 * starts as well. Each tick stores the seconds left in _leftGameTime, which the countdown label
 * shows; a tick outside the window stops the timer, pauses the game and leaves a dialog whose
 * confirmation quits. Payments are checked on their own, against a single and a monthly limit.
 * With the configuration switch off, logins and payments pass.
 */
#include "shell/managers/AntiAddictionManager.h"

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "framework/BaseComponent.h"
#include "server/records/ShopRecords.h"
#include "server/records/UserInfo.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/time/TimeUtils.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

using startup::GameEntry;

// The play window, in hours of the game clock.
constexpr int kStartTime = 20;
// Exclusive: the last second of play is 20:59:59.
constexpr int kEndTime = 21;
constexpr auto kSimplaTipText = "Play time is over for today. The game will now close.";
constexpr auto kDetailTipText = "Current";

// These values have to agree with age_enum in the player's record, which is compared with them as
// a plain number.
enum AgeGroup { kUnknown = 0, kUnder8 = 1, kUnder16 = 2, kUnder18 = 3, kAdult = 4 };

// Why that age may not pay `money` yuan on top of this month's spending; null if it may.
const char* Refusal(int age, std::int64_t money, std::int64_t spent) {
    switch (age) {
    case kUnknown:
    case kUnder8: return "Purchases are not open to players under 8, or whose age is not known.";
    case kUnder16:
        // The single limit comes first, so 60 yuan is refused even in a month without any
        // spending.
        if (money > 50) return "Players aged 8 to 16 may spend at most 50 yuan at a time.";
        // The payment itself counts towards the month: 50 on top of 150 makes 200 and passes, 50
        // on top of 151 is refused.
        return money + spent > 200 ? "Players aged 8 to 16 may spend at most 200 yuan a month." : nullptr;
    case kUnder18:
        if (money > 100) return "Players aged 16 to 18 may spend at most 100 yuan at a time.";
        return money + spent > 400 ? "Players aged 16 to 18 may spend at most 400 yuan a month." : nullptr;
    default: return nullptr;
    }
}

} // namespace

bool AntiAddictionManager::isOpenAntiAddiction() const {
    return CustomGameEntry::GameConfig()->IsOpenAntiAddiction;
}

void AntiAddictionManager::InitAndShowLoginTips(base::Action<bool> callback) {
    startup::Logger::Info<AntiAddictionManager>(isOpenAntiAddiction() ? " 防沉迷管理器是否开启：True"
                                                                      : " 防沉迷管理器是否开启：False");
    // A timer from an earlier login would otherwise run on, even for an adult who logs in next.
    ClearTimer();
    if (!isOpenAntiAddiction()) return callback(true);
    const server::Main* main = DataUtil::GetMain();
    // Without a player record the answer is false; an adult gets true, with neither tip nor timer.
    if (!main || main->age_enum == kAdult) return callback(main != nullptr);

    // Read once, before the dialog opens, so a late confirmation still answers with what held at
    // this moment.
    const bool mayPlay = GetIsInGameTime();
    ShowDialog(kDetailTipText, [callback, mayPlay] { callback(mayPlay); });
    if (mayPlay) StartTimer();
}

bool AntiAddictionManager::CheckIsCanPay(int money) {
    const server::Main* main = isOpenAntiAddiction() ? DataUtil::GetMain() : nullptr;
    if (!main) return true;
    const auto& recharge = DataUtil::GetUserInfo()->recharge;
    // A user without recharge data counts as having spent nothing this month.
    const char* refusal = Refusal(main->age_enum, money, recharge ? recharge->monthly_recharge_accumulated : 0);
    if (refusal) ShowDialog(refusal);
    return !refusal;
}

bool AntiAddictionManager::GetIsInGameTime() const {
    const DateTime now = TimeUtils::BeiJingDateTime();
    return !TimeUtils::GetIsWorkDay(now) && now.Hour() >= kStartTime && now.Hour() < kEndTime;
}

void AntiAddictionManager::SetCountDown(engine::Label* label) {
    _countDownLabel = label;
    // Shows what the latest tick worked out, which is 0 before the first one.
    if (label) label->SetText(GetGameTimeStr());
}

void AntiAddictionManager::StartTimer() {
    // There is room for one id only, so a running timer must be cancelled before its id is
    // overwritten.
    ClearTimer();
    _timerId = GameEntry::Timer()->AddRepeatedTimer(1, 0, {this, &AntiAddictionManager::UpdateAndCheckTime});
}

void AntiAddictionManager::ClearTimer() {
    if (_timerId) GameEntry::Timer()->CancelTimerIfExist(*_timerId);
    _timerId.reset();
}

void AntiAddictionManager::UpdateAndCheckTime() {
    // The switch can go off while the timer runs; the countdown then ends without sending the
    // player away.
    if (!isOpenAntiAddiction()) return ClearTimer();
    if (!GetIsInGameTime()) return _kickoutPlayer();
    CaculateLeftGameTime();
    // A label whose node is switched off is left alone and catches up at the first tick after it
    // is shown again.
    if (_countDownLabel && _countDownLabel->GetNode()->ActiveSelf()) _countDownLabel->SetText(GetGameTimeStr());
}

void AntiAddictionManager::CaculateLeftGameTime() {
    const DateTime now = TimeUtils::BeiJingDateTime();
    // At 20:15:30 this gives 1 * 3600 - 15 * 60 - 30 = 2670 seconds. Outside the window it is 0,
    // as the sum would be wrong there.
    _leftGameTime = GetIsInGameTime() ? (kEndTime - now.Hour()) * 3600 - now.Minute() * 60 - now.Second() : 0;
}

std::string AntiAddictionManager::GetGameTimeStr() const {
    return TimeUtils::ToTimeString(_leftGameTime, 2);
}

void AntiAddictionManager::_kickoutPlayer() {
    // Must come first: a further tick would find the window still closed, and would close the
    // dialog and open it anew.
    ClearTimer();
    // It is the only way on from here, so another dialog must not crowd it out.
    if (ui::UIExtension::HasUIForm(ui::EUIFormId::UIDialogForm)) ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    ShowDialog(kSimplaTipText, [] { engine::Engine::Get().Quit(); });
    CheckAndCloseBattleForm();
}

void AntiAddictionManager::CheckAndCloseBattleForm() {
    GameEntry::Base()->PauseGame();
}

void AntiAddictionManager::ShowDialog(const std::string& message, base::Action<> confirm) {
    auto dialog = base::Acquire<ui::DialogParams>();
    dialog->Message = message;
    dialog->ConfirmText = "Confirm";
    // Confirming is the one answer offered, so the action behind it cannot be declined.
    dialog->IsShowCancelBtn = false;
    dialog->OnClickConfirm = [confirm] { confirm(); };
    ui::UIExtension::OpenCommonDialog(dialog);
}

} // namespace shell
