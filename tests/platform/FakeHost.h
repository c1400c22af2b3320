// A host that only takes notes. The test answers in its place.
#pragma once

#include "base/Json.h"
#include "platform/sdk/HostLink.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"

namespace tests {

// Looked up on each call and not kept, so it also serves after a test has relaunched its client.
inline platform::SDKBase& Sdk() {
    return *shell::CustomGameEntry::SDKManager()->SDK();
}

// Wraps the parameters as a host's message: "ZRInitResult" with success becomes
// {"FunctionName":"ZRInitResult","SDKParams":{"success":true}}. The parameters may also be a plain
// string, which is how tests send malformed ones.
inline void HostSays(const std::string& functionName, const base::Json& params) {
    shell::CustomGameEntry::SDKManager()->ThirdPart2Game(
        base::WriteJson({{"FunctionName", functionName}, {"SDKParams", params}}));
}

// Takes the place of the host that was there.
class FakeHost : public base::Object, public platform::ZRSDKBridge {
public:
    // Registers with the HostLink that is current now. A test that relaunches its client has to
    // set the bridge again.
    FakeHost() { platform::HostLink::Current().bridge = this; }

    void initSDK() override { Note("initSDK"); }
    void login() override { Note("login"); }
    void logout() override { Note("logout"); }
    void pay(const std::string& data) override { Note("pay", data); }
    void submitRoleData(const std::string& data) override {
        // The report's type becomes part of the name, so type 1 is noted as "role1" and a test can
        // check the order of reports.
        Note("role" + base::JsonText(base::ParseJson(data)["type"]), data);
    }
    void getAllProducts() override { Note("getAllProducts"); }
    void showRewardedAd(const std::string& data) override { Note("showRewardedAd", data); }
    void shareContent(const std::string& data) override { Note("shareContent", data); }
    void showCustomServiceCenter(const std::string& data) override { Note("showCustomServiceCenter", data); }
    void showAgreementDialog() override { Note("showAgreementDialog"); }
    void showUserAgreementWeb() override { Note("showUserAgreementWeb"); }
    void showPrivacyAgreementWeb() override { Note("showPrivacyAgreementWeb"); }
    void showAccountCenter() override { Note("showAccountCenter"); }
    // The clipboard methods leave no note, so they do not disturb the list of calls or lastData.
    void JavaCopy(const std::string& text) override { clipboard = text; }
    std::string getClipboard() override { return clipboard; }
    void clearClipboard() override { clipboard.clear(); }
    std::string getNativeConfigJson() override { return "{}"; }
    bool restartApp() override {
        Note("restartApp");
        return canRestart;
    }

    std::vector<std::string> calls;
    // What came with the latest noted call, and null if that call had no data.
    base::Json lastData;
    std::string clipboard;
    // Set to false to play a host that refuses to restart the app.
    bool canRestart = true;

private:
    // The default text parses to a JSON null, so a call without data clears what the one before it
    // left in lastData.
    void Note(std::string call, const std::string& data = "null") {
        calls.push_back(std::move(call));
        lastData = base::ParseJson(data);
    }
};

} // namespace tests
