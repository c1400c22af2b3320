/*
 * Drives the web page and Steam logins from the outside and checks which token reaches the game.
 * The Variants fixture gathers delivered tokens in one list through callbacks that capture the
 * fixture itself, so they must not outlive it. The Steam app id test does without the fixture and
 * builds its own engine over a temporary folder.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "platform/variants/SteamWindowsSDK.h"
#include "platform/variants/WebglSDK.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/host/CrossPlatformComponent.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/PlayerTest.h"
#include "tests/platform/NoSecretsLogged.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Variants : tests::NoSecretsLogged<tests::PlayerTest> {
    Variants() : NoSecretsLogged(app::Sdk::Plain) {}

    LoginSuccess Collect() {
        return [this](const std::string& token, const std::string&) { tokens.push_back(token); };
    }

    std::vector<std::string> tokens;
};

TEST_F(Variants, ThePageChoosesTheChannelAndItsTokenStaysOutOfTheLog) {
    const auto pageSays = [](const char* channel, const char* message) {
        startup::GameEntry::CrossPlatform()->NativeCallGame(
            base::WriteJson({{"channel", channel}, {"message", message}, {"value", "the-page-token"}}));
        return shell::CustomGameEntry::GameConfig()->CurrentChannel;
    };
    WebglSDK sdk;
    sdk.PreLogin(Collect(), {});
    // Calling PreLogin twice must still yield one token for one page message, which the single
    // element expected below proves.
    sdk.PreLogin(Collect(), {});
    EXPECT_EQ(pageSays("Douyin", "SDKLogin"), shell::ClientType::Douyin);
    EXPECT_EQ(pageSays("WeChat", "Hello"), shell::ClientType::Wechat);
    // Neither SDKLogin from Douyin nor Hello from WeChat delivered a token, though both changed
    // the channel. It takes WeChat together with SDKLogin.
    EXPECT_TRUE(tokens.empty());
    pageSays("WeChat", "SDKLogin");
    EXPECT_THAT(tokens, ElementsAre("the-page-token"));
    EXPECT_EQ(TimesLogged("the-page-token"), 0);
}

TEST_F(Variants, TheStoreLogsInWithTheLocalTokenAndWaitsForItsHostToLogOut) {
    base::WriteFile(driver.GetClient().GetOptions().home / "secrets.json", R"({"store_login_token":"654321"})");
    SteamWindowsSDK sdk;
    sdk.PreLogin(Collect(), {});
    EXPECT_THAT(tokens, ElementsAre("654321"));

    bool loggedOut = false;
    sdk.SDKLoginOut([&] { loggedOut = true; });
    EXPECT_FALSE(loggedOut);
    // The logout handler is kept until this host callback runs; LoginOut alone must not call it.
    sdk.FindCallback("DoSDKLogoutResult")({});
    EXPECT_TRUE(loggedOut);
}

TEST(StoreAppId, OnlyAnUnsignedNumberReplacesTheDefault) {
    const base::TemporaryFolder content;
    const base::Context context;
    base::SetLogSink([](base::LogLevel, std::string_view) {});
    engine::Engine engine({.contentDirectory = content.Path(), .homeDirectory = content.Path()});
    // The row without a file has to come first, because later rows leave theirs in the folder.
    // 4294967296 is one above the largest 32-bit unsigned number, so the default "1" stays, while
    // the blanks around 4800 are ignored.
    for (const auto& [file, id] : {std::pair<const char*, const char*>{nullptr, "1"},
                                   {"", "1"},
                                   {"-5", "1"},
                                   {"4294967296", "1"},
                                   {"abc", "1"},
                                   {" 4800\n", "4800"}}) {
        if (file) base::WriteFile(content.Path() / "steam_appid.txt", file);
        SteamWindowsSDK sdk("1");
        // The task advances only as the engine steps, so the loop holds it and steps until it is
        // done.
        for (const base::Task<> load = sdk.LoadSteamAppid(); load.IsPending();)
            engine.Step(0.02f);
        EXPECT_EQ(sdk.AppId(), id);
    }
}

} // namespace
} // namespace platform
