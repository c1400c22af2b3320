/*
 * Runs the game client by text commands, as the driver tool does, and checks what they reach and
 * what they answer when they fail. The first two tests put their own buttons over the game and
 * record the clicks. The options test parses command lines without starting a game. The last two
 * start whole drivers and log in, to show that an account belongs to its home folder and that
 * equal seeds give equal runs.
 */
#include "app/LocalServer.h"
#include "app/Options.h"
#include "base/Files.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/client/ClientTest.h"
#include "tools/drive/Commands.h"

#include <CLI/CLI.hpp>

namespace drive {
namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

// Buttons on a canvas in front of whatever the game shows.
class DriverTest : public tests::ClientTest {
protected:
    // The canvas node is made by its member initialiser, which runs before this body.
    DriverTest() { m_canvas->AddComponent<engine::Canvas>()->sortingOrder = 1000000; }

    // A click records the name and caption together, so that buttons of one name can be told
    // apart. The handler holds copies of both, as the arguments are gone by the time it runs.
    Node* AddButton(const std::string& name, base::Vec2 position, const std::string& caption = "") {
        Node* node = Node::Create(name, m_canvas);
        node->SetAnchoredPosition(position);
        node->SetSize({100, 100});
        node->AddComponent<engine::Image>();
        node->AddComponent<engine::Button>()->onClick.Add([=, this] { clicks.push_back(name + caption); });
        Node::Create("Caption", node)->AddComponent<engine::Label>()->SetText(caption);
        return node;
    }

    std::vector<std::string> clicks;

private:
    Node* m_canvas = Node::Create("Front");
};

TEST_F(DriverTest, TapsByNamePathTextIndexOrPosition) {
    AddButton("Row", {0, 0}, " hidden")->SetActive(false);
    AddButton("Row", {0, 200}, " one");
    AddButton("Row", {0, -200}, " two");
    // The hidden row is passed over, so a bare name finds "one", and #1, counting from 0, finds
    // "two". Quotes keep the caption's leading space. The position is the middle of "one": its
    // rectangle starts at 325, 417 and is 100 wide and high, which gives 375, 467.
    Play("tap Row \n tap Front/Row#1 \n tap \" two\" \n tap 375 467");
    EXPECT_THAT(clicks, ElementsAre("Row one", "Row two", "Row two", "Row one"));

    const base::Json nodes = Play("tree")["nodes"];
    // The first row found must be "one" again. The hidden one, 200 lower, would have its top at
    // 617.
    const auto row = std::ranges::find(nodes, "Front/Row", [](const base::Json& node) { return node["path"]; });
    ASSERT_NE(row, nodes.end());
    EXPECT_EQ((*row)["rect"], base::Json({325, 417, 100, 100}));
    EXPECT_EQ((*row)["tappable"], true);
}

TEST_F(DriverTest, SaysWhyACommandFailed) {
    // Three buttons share one place: the first is inactive, and the last, added later, lies over
    // the second. The fourth is so far to the right of the middle that it is off the screen.
    AddButton("Hidden", {0, 0})->SetActive(false);
    AddButton("Under", {0, 0});
    AddButton("Over", {0, 0});
    AddButton("Away", {900, 0});
    for (const auto& [line, error] : std::vector<std::pair<std::string, std::string>>{
             {"tap Hidden", "is hidden"},
             {"tap Under", "is covered"},
             {"tap Away", "is off screen"},
             {"tap Nowhere", "no node"},
             {"type hello", "No field"},
             {"open UINoSuchForm", "no form"},
             {"until form UINoSuchForm 0.1", "Timed out"},
             {"wait soon", "Not a number"},
             {"tap", "Usage"},
             {"dance", "Unknown command"},
         })
        EXPECT_THAT(base::JsonText(Execute(driver, line)["error"]), HasSubstr(error)) << line;
    // A refused tap must click nothing, not even the button that was in the way.
    EXPECT_THAT(clicks, testing::IsEmpty());
}

// The options that the game and the driver share: what would go wrong is refused before anything starts.
TEST(Options, RefuseWhatWouldGoWrong) {
    const base::TemporaryFolder folder;
    const std::string file = (folder.Path() / "notes.txt").string();
    base::WriteFile(file, "not a home");
    // Gives one string for either outcome, so that a test compares or searches it in the same way.
    const auto parse = [](std::vector<std::string> words) {
        app::Options options{.home = "default"};
        CLI::App program;
        app::AddOptions(program, options);
        // CLI11 takes a vector of arguments last first, and would otherwise read a value before
        // its option.
        std::ranges::reverse(words);
        try {
            program.parse(words);
        } catch (const CLI::ParseError& error) {
            return "refused: " + std::string(error.what());
        }
        return options.home.string() + " " + options.server;
    };
    // The space is the one between the home and the server, which is empty by default.
    EXPECT_EQ(parse({}), "default ");
    // An address without a path gains its closing slash, and the one below, which has it, stays as
    // it is. Plain http passes for this machine, but is refused below for another host.
    EXPECT_EQ(parse({"--home", "saves", "--server", "http://127.0.0.1:7000"}), "saves http://127.0.0.1:7000/");
    EXPECT_EQ(parse({"--server", "https://example.com/game/"}), "default https://example.com/game/");
    // A case needs two words, as the failure message prints both.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"--home", ""},
                                                  {"--server", "http://example.com/"},
                                                  {"--server", "example"},
                                                  {"--sdk", "other"},
                                                  {"--resources", "cloud"}})
        EXPECT_THAT(parse(words), testing::StartsWith("refused")) << words[0] << " " << words[1];
    // Said before anything starts, and about the option rather than about what the server would trip over.
    EXPECT_EQ(parse({"--home", file}), "refused: --home: " + file + " is a file, not a folder");
}

// Two games on one server, each with a home of its own, are two players who keep their accounts: the way to play
// together that the README gives, with the server as its own program.
TEST(DriverRuns, EachHomeLogsInAsAPlayerOfItsOwn) {
    const base::TemporaryFolder folder;
    // Declared after the folder, so that the server is gone before the folder it keeps its data
    // in.
    const app::LocalServer server(folder.Path() / "server");
    // The driver ends with the call, so only the home folder and the running server carry anything
    // over to the next login.
    const auto logIn = [&](const char* home, std::uint64_t seed) {
        Driver driver(
            {.client = {
                 .home = folder.Path() / home, .server = server.Address(), .sdk = app::Sdk::Plain, .seed = seed}});
        driver.Until([] { return Driver::CanTap("m_Btn_start"); }, "the login form");
        // Read before logging in, to show that the login uses the very id that the form offered.
        const std::string offered = Driver::Find("m_Input_PlayerId")->GetComponent<engine::InputField>()->Text();
        EXPECT_EQ(Execute(driver, "login")["ok"], true);
        EXPECT_EQ(shell::CustomGameEntry::LoginManager()->uuid, offered);
        return std::pair(offered, Execute(driver, "state")["main"]["id"].get<int>());
    };
    const auto one = logIn("one", 1), two = logIn("two", 2);
    EXPECT_THAT(one.first, testing::StartsWith("player-"));
    EXPECT_NE(one.first, two.first);
    EXPECT_NE(one.second, two.second);
    // The same home under a third seed gives the same id and the same account, so they come from
    // what was kept and not from the seed.
    EXPECT_EQ(logIn("one", 3), one);
}

TEST(DriverRuns, LogsInWithEitherSdkAndRepeatsExactly) {
    const base::TemporaryFolder folder;
    for (const app::Sdk sdk : {app::Sdk::Publisher, app::Sdk::Plain}) {
        // Builds a new driver with the same seed, so two runs should agree in the state and in the
        // picture after five steps of random play.
        const auto run = [&] {
            Driver driver({.client = {.sdk = sdk, .seed = 5}});
            EXPECT_EQ(Execute(driver, "login")["ok"], true);
            driver.Monkey(5);
            driver.Screenshot(folder.Path() / "shot.png");
            return std::pair(Execute(driver, "state"), base::ReadFile(folder.Path() / "shot.png").value());
        };
        // The first run finishes before the second begins, and has read its picture by the time
        // the second writes over it.
        const auto first = run(), second = run();
        EXPECT_GT(first.first["main"]["id"], 0);
        EXPECT_EQ(first.first, second.first);
        // Compared as a plain truth, so that a failure does not print two whole pictures.
        EXPECT_TRUE(first.second == second.second);
    }
}

} // namespace
} // namespace drive
