// A whole client that stops once it is logged in, for tests of what lies under the screens. It keeps the log and the
// requests, and lets a test answer a request in the server's place.
#pragma once

#include "engine/net/HttpMessage.h"
#include "tests/client/ClientTest.h"

#include <map>

namespace tests {

class PlayerTest : public ClientTest {
protected:
    static constexpr int kGold = 10001;
    static constexpr int kDiamonds = 10002;

    explicit PlayerTest(app::Sdk sdk = app::Sdk::Publisher);
    ~PlayerTest() override;

    // Starts the game again in the same home.
    void Relaunch();
    // Runs until the player has been let in. Outside the publisher's channel the account is typed.
    void LogIn(const std::string& account = "1001");

    static base::Json Refusal(int code) { return {{"status", 0}, {"code", code}}; }
    // Answers that request with this body from now on, without asking the server.
    void Answer(const std::string& name, const base::Json& body);
    // The bodies posted under that name, which is the last step of the address.
    std::vector<base::Json> Posted(std::string_view name) const;

    static int Owned(int itemId);
    // Whether some label on the screen holds that text.
    static bool Shows(std::string_view text);
    int TimesLogged(std::string_view text) const;

    std::map<std::string, engine::HttpResponse> answers;
    // Changes to the server's replies, by the same names.
    std::map<std::string, std::function<void(base::Json& reply)>> amendments;
    std::vector<engine::HttpRequest> requests;
    std::vector<std::string> logLines;
    int hallEntries = 0;
    int tutorialEntries = 0;

private:
    void Attach();
};

} // namespace tests
