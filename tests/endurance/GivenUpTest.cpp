// The client program and the server program as they ship, each a process of its own, through a give-up: a line that
// loses the replies of every command but the logins, or a server stopped or killed as the player pays. What the player
// is told stays until they have read it, nothing of a login that has ended shows under the next one, and a payment
// whose outcome the client does not know is never said to have failed. Each case plays on the wall clock; the short
// form has the server stopped for 35 s where the long one has it stopped for 70 s, and killed for 14 s, not 20 s.
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"
#include "tests/endurance/Outside.h"

#include <iostream>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
using tests::DriveProgram;
using tests::Line;

constexpr std::string_view kLost =
    "The connection to the server was lost, so what you see may not be what the server holds. Please log in again.";
constexpr std::string_view kUnconfirmed =
    "Your payment is not confirmed yet. What it brings arrives as soon as the server confirms it.";

// Logins are answered, and the replies of every other command lost.
Line::Verdict AllButLoginsLost(std::string_view command) {
    return command == "channels_login" || command == "pre_channels_login" ? Line::Verdict::Pass
                                                                          : Line::Verdict::LoseReply;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::ptrdiff_t CountOf(const std::vector<std::string>& commands, std::string_view command) {
    return std::ranges::count(commands, command);
}

struct GivenUpEndurance : ::testing::Test {
    void SetUp() override {
        server.emplace(folder.Path() / "server");
        line.emplace(server->Port());
        // The test payment is vouched for by the password that the server made, which the game reads from its home.
        std::filesystem::create_directories(folder.Path() / "game");
        std::filesystem::copy_file(folder.Path() / "server" / "secrets.json", folder.Path() / "game" / "secrets.json");
    }

    // The game on its home, with the default sign-in, whose login form logs in by itself.
    std::unique_ptr<DriveProgram> Launch() {
        return std::make_unique<DriveProgram>(
            std::vector<std::string>{"--home", (folder.Path() / "game").string(), "--server",
                                     direct ? server->Address() : line->Url(), "--seed", "3"},
            folder.Path() / "game.log");
    }
    // Made by a login of the game's own, and put past the tutorial, in chapter 3 with gold to spend, by the server's
    // own code. Answers the player's id, with the game closed and the server started again.
    int MakePlayer() {
        int id = 0;
        {
            const std::unique_ptr<DriveProgram> game = Launch();
            game->Do("login");
            id = game->Main().value("id", 0);
        }
        server->PastTheTutorial(id);
        return id;
    }
    // The player as the server holds them; the server is started again.
    backend::Player Stored(int id) {
        backend::Player player = server->Stored(id);
        server->Start();
        return player;
    }
    // Launched and logged in, in the hall with nothing over it.
    std::unique_ptr<DriveProgram> InTheHall() {
        std::unique_ptr<DriveProgram> game = Launch();
        game->Do("login");
        game->Do("until procedure ProcedureMainScene 60");
        game->Do("dismiss");
        return game;
    }

    // Every text on the screen, a node's each.
    static std::vector<std::string> Texts(DriveProgram& game) {
        std::vector<std::string> texts;
        for (const base::Json& node : game.Do("tree").value("nodes", base::Json::array()))
            if (std::string text = node.value("text", ""); !text.empty()) texts.push_back(std::move(text));
        return texts;
    }
    // Whether a node that shows that text can be tapped.
    static bool CanTap(DriveProgram& game, std::string_view text) {
        for (const base::Json& node : game.Do("tree").value("nodes", base::Json::array()))
            if (node.value("text", "") == text && node.value("tappable", false)) return true;
        return false;
    }
    // Drags the list under the middle of the screen up until that text is well inside it.
    static void ScrollTo(DriveProgram& game, std::string_view text) {
        const auto inside = [&] {
            for (const base::Json& node : game.Do("tree").value("nodes", base::Json::array()))
                if (node.value("text", "") == text && node.at("rect")[1] > 150 && node.at("rect")[1] < 1000)
                    return true;
            return false;
        };
        for (int drags = 0; drags < 12 && !inside(); ++drags)
            game.Do("drag 375 934 375 534");
    }
    // A new player in the hall, up to the test payment's Pay for the store's smallest pack of diamonds, with what the
    // server held of them before.
    struct AtPay {
        int id;
        backend::Player before;
        std::unique_ptr<DriveProgram> game;
    };
    AtPay NewPlayerAtPay() {
        const int id = MakePlayer();
        backend::Player before = Stored(id);
        std::unique_ptr<DriveProgram> game = InTheHall();
        UpToPay(*game);
        return {id, std::move(before), std::move(game)};
    }
    static void UpToPay(DriveProgram& game) {
        game.Do("tap UIStoreForm");
        game.Do("until form UIStoreForm");
        game.Do("tap Counter#0");
        ScrollTo(game, "Pinch of Diamonds");
        game.Do("tap \"Pinch of Diamonds\"");
        for (int step = 0; step < 20 && !CanTap(game, "Pay"); ++step)
            game.Do("wait 0.5");
    }

    // What the screen shows over so many seconds, looked at every half second: each text, with the second at which it
    // was first seen.
    using Seen = std::map<std::string, double>;
    static Seen Watch(DriveProgram& game, double seconds) {
        Seen seen;
        for (double second = 0.5; second <= seconds; second += 0.5) {
            game.Do("wait 0.5");
            for (const std::string& text : Texts(game))
                seen.try_emplace(text, second);
        }
        return seen;
    }
    // The second at which a text that holds those words was first seen; -1 if none was.
    static double FirstSeen(const Seen& seen, std::string_view words) {
        double first = -1;
        for (const auto& [text, second] : seen)
            if (base::Contains(text, words) && (first < 0 || second < first)) first = second;
        return first;
    }
    static bool AnyHolds(const Seen& seen, std::string_view words) { return FirstSeen(seen, words) >= 0; }

    // The login that tells why the player is there; the notice is closed, and the player logs in.
    static void LogInAgain(DriveProgram& game) {
        game.Do("until procedure ProcedureLogin 60");
        game.Do("until form UIDialogForm 20");
        EXPECT_TRUE(game.Shows(kLost));
        game.Do("tap OK");
        game.Do("login");
    }
    // The diamonds of the payment are shown in the hall once, and are the server's; a later launch shows them no more.
    void GoodsShownOnce(std::unique_ptr<DriveProgram> game, int id, const backend::Player& before) {
        game->Do("until procedure ProcedureMainScene 60");
        for (int step = 0; step < 40 && !base::Contains(game->Do("state").dump(), "UIAwardForm"); ++step)
            game->Do("wait 0.5");
        game->Do("until form UIAwardForm 1");
        game->Do("wait 1");
        const int shown = game->Main().value("jade", -1);
        game->Do("tap 375 60");
        game->Do("dismiss");
        game->Close();
        const backend::Player paid = Stored(id);
        std::cout << fmt::format("diamonds {} before, {} on the screen and {} on the server after\n", before.main.jade,
                                 shown, paid.main.jade);
        EXPECT_GT(paid.main.jade, before.main.jade);
        EXPECT_EQ(shown, paid.main.jade);

        game = Launch();
        game->Do("login");
        game->Do("until procedure ProcedureMainScene 60");
        game->Do("wait 5");
        EXPECT_FALSE(base::Contains(game->Do("state").dump(), "UIAwardForm"));
        EXPECT_EQ(game->Main().value("jade", -1), paid.main.jade);
    }

    base::TemporaryFolder folder;
    std::optional<tests::ServerProgram> server;
    std::optional<Line> line;
    // Whether the game speaks to the server itself, not through the line.
    bool direct = false;
};

// With the default sign-in, whose login form logs in by itself, and a server that answers logins and nothing else:
// after the give-up the notice stays until the player closes it, and the game makes no login of its own meanwhile,
// where it would go round through the hall and the login for as long as the server is so.
TEST_F(GivenUpEndurance, AfterAGiveUpTheNoticeStaysAndTheGameMakesNoLoginOfItsOwn) {
    MakePlayer();
    const std::unique_ptr<DriveProgram> game = InTheHall();
    game->Do("tap UIStoreForm");
    game->Do("until form UIStoreForm");
    ScrollTo(*game, "Pocket Money");
    line->Judge(AllButLoginsLost);
    const Clock::time_point tapped = Clock::now();
    game->Do("tap \"Pocket Money\"");
    game->Do("until procedure ProcedureLogin 60");
    game->Do("until form UIDialogForm 20");
    const Clock::time_point told = Clock::now();
    const std::ptrdiff_t logins = CountOf(line->Commands(), "channels_login");

    const Seen seen = Watch(*game, 10);
    const std::ptrdiff_t meanwhile = CountOf(line->Commands(), "channels_login") - logins;
    std::cout << fmt::format("told {:.1f} s after the tap; {} logins before, {} in the 10 s after\n",
                             Seconds(told - tapped), logins, meanwhile);
    EXPECT_TRUE(game->Shows(kLost));
    EXPECT_EQ(meanwhile, 0);
    EXPECT_FALSE(AnyHolds(seen, "Request timed out"));

    // Asked, it logs in.
    game->Do("tap OK");
    game->Do("tap m_Btn_start");
    game->Do("wait 3");
    EXPECT_EQ(CountOf(line->Commands(), "channels_login"), logins + 1);
}

// The run's result is lost on the way back, and so is every reply until the game gives up and the player is at the
// login; the player logs in again at once, and the result, kept, is sent again and counts. Nothing of the commands of
// the login that ended shows under the new one: neither the result's dialog nor a tip that a request timed out.
TEST_F(GivenUpEndurance, ALoginSoonAfterALostResultShowsNothingOfTheLoginBefore) {
    const int id = MakePlayer();
    const backend::Player before = Stored(id);
    const std::unique_ptr<DriveProgram> game = InTheHall();
    game->Do("tap m_Btn_start");
    game->Do("until procedure ProcedureBattle 60");
    game->Do("wait 3");
    line->Judge(AllButLoginsLost);
    for (const char* command : {"tap m_Btn_Pause", "tap m_Btn_Home", "tap Confirm", "until form UIDialogForm 20"})
        game->Do(command);
    EXPECT_TRUE(game->Shows("The result of this run is kept"));
    // Back in the hall, the wait for the result goes on until the game gives up.
    game->Do("tap m_Btn_Sure");
    game->Do("until procedure ProcedureLogin 60");
    game->Do("until form UIDialogForm 20");
    const Clock::time_point lost = line->LastOf("chapter_statement"), told = Clock::now();

    line->Judge({});
    game->Do("tap OK");
    game->Do("login");
    const Clock::time_point again = line->LastOf("channels_login");
    const Seen seen = Watch(*game, 15);
    std::cout << fmt::format("at the login {:.1f} s after the result was lost; logged in again {:.1f} s after the "
                             "notice\n",
                             Seconds(told - lost), Seconds(again - told));
    for (const std::string_view words : {"did not arrive", "Request timed out", "The result of this run is kept",
                                         "has not answered", "Back to the hall"})
        EXPECT_FALSE(AnyHolds(seen, words)) << words;
    // The result counted once, and the player saw what it brought.
    EXPECT_TRUE(AnyHolds(seen, "DEFEAT"));
    game->Close();
    const backend::Player after = Stored(id);
    EXPECT_EQ(after.user_chapter.challenging, 0);
    EXPECT_GT(after.main.money, before.main.money);
}

// Pay is tapped while the server is stopped, and it carries the payment out when it wakes 35 s or a minute later: the
// player is told that it is not confirmed yet, never that it failed, and sees the diamonds after the next login, once.
TEST_F(GivenUpEndurance, APaymentToAStoppedServerIsNeverSaidToHaveFailedAndItsGoodsComeAfterTheLogin) {
    // Straight to the server, which holds what comes while it is stopped, where the line would give up after 10 s.
    direct = true;
    auto [id, before, game] = NewPlayerAtPay();
    server->Stop();
    game->Do("tap Pay");
    const Seen stopped = Watch(*game, tests::ShortOrLong(35, 70));
    server->Wake();
    const Seen woken = Watch(*game, 5);
    std::cout << fmt::format("with the server stopped, not confirmed at {} s and the login's notice at {} s\n",
                             FirstSeen(stopped, kUnconfirmed), FirstSeen(stopped, kLost));
    EXPECT_TRUE(AnyHolds(stopped, kUnconfirmed));
    EXPECT_FALSE(AnyHolds(stopped, "Payment failed"));
    EXPECT_FALSE(AnyHolds(woken, "Payment failed"));
    if (game->Do("state").value("procedure", "") == "ProcedureLogin") LogInAgain(*game);
    GoodsShownOnce(std::move(game), id, before);
}

// Pay is tapped as the server is killed, and it is started again 14 s or 20 s later: the payment reaches it then, and
// the order is asked after at the next login, which shows what it brought.
TEST_F(GivenUpEndurance, APaymentAsTheServerIsKilledIsAskedAfterAtTheNextLogin) {
    auto [id, before, game] = NewPlayerAtPay();
    server->Kill();
    game->Do("tap Pay");
    const Seen killed = Watch(*game, tests::ShortOrLong(14, 20));
    std::cout << fmt::format("with the server killed, not confirmed at {} s and the login's notice at {} s\n",
                             FirstSeen(killed, kUnconfirmed), FirstSeen(killed, kLost));
    EXPECT_EQ(game->Do("state").value("procedure", ""), "ProcedureLogin");
    EXPECT_EQ(Stored(id).main.jade, before.main.jade);
    const Seen restarted = Watch(*game, tests::ShortOrLong(5, 10));
    EXPECT_FALSE(AnyHolds(killed, "Payment failed"));
    EXPECT_FALSE(AnyHolds(restarted, "Payment failed"));

    const std::ptrdiff_t asked = CountOf(line->Commands(), "query_order_info");
    LogInAgain(*game);
    GoodsShownOnce(std::move(game), id, before);
    std::cout << fmt::format("the order asked after {} times before the login, {} after\n", asked,
                             CountOf(line->Commands(), "query_order_info") - asked);
    EXPECT_GT(CountOf(line->Commands(), "query_order_info"), asked);
}

} // namespace
