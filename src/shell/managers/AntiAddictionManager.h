// The rules for minors: they play for one evening hour on days off, are sent away when it ends, and may spend only so
// much. A component that lives as long as the application.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "framework/FrameworkComponent.h"

namespace engine {
class Label;
}

namespace shell {

class AntiAddictionManager : public framework::FrameworkComponent {
public:
    bool isOpenAntiAddiction() const;

    // Answers whether the login may complete: at once, or when a minor has confirmed the tip.
    void InitAndShowLoginTips(base::Action<bool> callback);
    // `money` is in yuan. A refusal has been explained to the player.
    bool CheckIsCanPay(int money);
    bool GetIsInGameTime() const;

    // Keeps the label showing the time left; null stops that.
    void SetCountDown(engine::Label* label);
    int GetLeftGameTimeSec() const { return _leftGameTime; }
    void TestKickoutPlayer() { _kickoutPlayer(); }

private:
    void StartTimer();
    void ClearTimer();
    void UpdateAndCheckTime();
    void CaculateLeftGameTime();
    std::string GetGameTimeStr() const;
    void _kickoutPlayer();
    static void CheckAndCloseBattleForm();
    static void ShowDialog(const std::string& message, base::Action<> confirm = {});

    std::optional<int> _timerId;
    int _leftGameTime = 0;
    base::Ref<engine::Label> _countDownLabel;
};

} // namespace shell
