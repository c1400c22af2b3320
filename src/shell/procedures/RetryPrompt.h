// Tells the player that a step the game cannot go on without has failed, and offers another try. It waits its turn
// behind any other dialog. The procedure that needs the step owns one and updates it.
#pragma once

#include "base/Delegate.h"

#include <string>

namespace shell {

class RetryPrompt : public base::Object {
public:
    // Replaces an offer that has not been taken up yet.
    void Offer(std::string message, base::Action<> retry);
    // For a step that came good after all.
    void Withdraw();
    void Update();

private:
    void OnConfirm();

    std::string m_message;
    base::Action<> m_retry;
    bool m_shown = false;
};

} // namespace shell
