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
constexpr int kEndTime = 21;
constexpr auto kSimplaTipText = "无需翻译。";
constexpr auto kDetailTipText = "Current";

enum AgeGroup { kUnknown = 0, kUnder8 = 1, kUnder16 = 2, kUnder18 = 3, kAdult = 4 };

// Why that age may not pay `money` yuan on top of this month's spending; null if it may.
const char* Refusal(int age, std::int64_t money, std::int64_t spent) {
    switch (age) {
    case kUnknown:
    case kUnder8: return "8无需翻译";
    case kUnder16:
        if (money > 50) return "8-16周岁未成年人单次充值不得超过50元";
        return money + spent > 200 ? "8-16周岁未成年人月累计充值不得超过200元" : nullptr;
    case kUnder18:
        if (money > 100) return "16-18周岁未成年人单次充值不得超过100元";
        return money + spent > 400 ? "16-18周岁未成年人月累计充值不得超过400元" : nullptr;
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
    ClearTimer();
    if (!isOpenAntiAddiction()) return callback(true);
    const server::Main* main = DataUtil::GetMain();
    if (!main || main->age_enum == kAdult) return callback(main != nullptr);

    const bool mayPlay = GetIsInGameTime();
    ShowDialog(kDetailTipText, [callback, mayPlay] { callback(mayPlay); });
    if (mayPlay) StartTimer();
}

bool AntiAddictionManager::CheckIsCanPay(int money) {
    const server::Main* main = isOpenAntiAddiction() ? DataUtil::GetMain() : nullptr;
    if (!main) return true;
    const auto& recharge = DataUtil::GetUserInfo()->recharge;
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
    if (label) label->SetText(GetGameTimeStr());
}

void AntiAddictionManager::StartTimer() {
    ClearTimer();
    _timerId = GameEntry::Timer()->AddRepeatedTimer(1, 0, {this, &AntiAddictionManager::UpdateAndCheckTime});
}

void AntiAddictionManager::ClearTimer() {
    if (_timerId) GameEntry::Timer()->CancelTimerIfExist(*_timerId);
    _timerId.reset();
}

void AntiAddictionManager::UpdateAndCheckTime() {
    if (!isOpenAntiAddiction()) return ClearTimer();
    if (!GetIsInGameTime()) return _kickoutPlayer();
    CaculateLeftGameTime();
    if (_countDownLabel && _countDownLabel->GetNode()->ActiveSelf()) _countDownLabel->SetText(GetGameTimeStr());
}

void AntiAddictionManager::CaculateLeftGameTime() {
    const DateTime now = TimeUtils::BeiJingDateTime();
    _leftGameTime = GetIsInGameTime() ? (kEndTime - now.Hour()) * 3600 - now.Minute() * 60 - now.Second() : 0;
}

std::string AntiAddictionManager::GetGameTimeStr() const {
    return TimeUtils::ToTimeString(_leftGameTime, 2);
}

void AntiAddictionManager::_kickoutPlayer() {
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
    dialog->IsShowCancelBtn = false;
    dialog->OnClickConfirm = [confirm] { confirm(); };
    ui::UIExtension::OpenCommonDialog(dialog);
}

} // namespace shell
