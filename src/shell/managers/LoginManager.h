// The player's login: the token the game server issued, the ids it was asked with, the sequence that obtains it and the
// way back to the login screen. A component that lives as long as the application.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "framework/FrameworkComponent.h"

namespace shell {

class LoginManager : public framework::FrameworkComponent {
public:
    using Callback = base::Action<const base::Json&>;

    // The id of this installation, made at the first launch.
    static std::string DeviceKey();

    bool IsLogin() const { return !Token.empty(); }
    // Asks the platform who is playing, then logs that account in to the chosen server.
    void Login(Callback success, Callback failure);
    // Whether the latest login failed for want of an answer from the server: lost on the way, given up, or answered by
    // a gateway in front of it. Not for the platform's refusal nor the server's.
    bool LoginUnanswered() const { return m_unanswered; }
    // Logs out of the game and, if asked, of the platform first. A notice, if given, is shown over the login screen,
    // and the login screen then waits for the player to log in again rather than doing so by itself.
    void LoginOut(bool sdkLogout = false, std::string notice = {});
    // Whether the login screen may log in by itself, as it does with the publisher's account. Not after a logout that
    // the player has been told of: the notice would be gone before it was read, and a server that answers logins and
    // nothing else would take the player round and round.
    bool LogsInByItself() const { return !m_waitsForThePlayer; }
    // Forgets the player's state and shows the login screen.
    void BackToLogin();
    // The notice that the login screen still has to show, which it then no longer has. A login attempt drops it.
    std::string TakeNotice() { return std::exchange(m_notice, {}); }
    // Drops the data blocks, the requests still under way, the waits and the popups and toasts that wait their turn.
    static void ForgetPlayer();

    std::string Token;
    // The account id, the device id and the union id that go into the login request.
    std::string uuid = "1";
    std::string openid = "1";
    std::string union_id = "1";

protected:
    void OnCreate() override;

private:
    void LoginWithPublisher(const std::string& accessToken, const std::string& code, Callback success,
                            Callback failure);
    void LoginPlain(Callback success, Callback failure);
    // The failure of a command of the login, passed on as it came once it is known whether the server answered.
    Callback ServerFailure(Callback failure);

    std::string m_notice;
    bool m_waitsForThePlayer = false;
    bool m_unanswered = false;
};

} // namespace shell
