// A chapter run's result that the server does not take as the run ends, with the client program and the server program
// as they ship, each a process of its own: the result is kept until the server answers for it, and counts once, with
// the player's gold and experience on the screen as the server holds them. In the long form each case plays a new
// player's tutorial first, on the wall clock, and the server stops for a minute or 90 s: some three to five minutes a
// case. In the short form the server puts the new player past the tutorial, and stops for 20 s; the runner of the two
// players then reaches it through a line that loses the answer to the run's result as the server stops, so that their
// game gives up within the stop and sends the result again after the next login, where the server has counted it.
#include "backend/Command.h"
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"
#include "tests/endurance/Outside.h"

#include <algorithm>
#include <future>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tests::DriveProgram;
using tests::Line;

constexpr std::string_view kLost = "The connection to the server was lost";
constexpr std::string_view kDidNotArrive = "did not arrive";

int MoneyOf(const backend::Awards& awards) {
    int money = 0;
    for (const auto& [item, amount] : awards)
        money += item == backend::kMoney ? amount : 0;
    return money;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A new player on a home of their own, in the hall past the tutorial's run.
struct Newcomer {
    std::unique_ptr<DriveProgram> game;
    int id = 0;
    base::Json before; ///< What the client shows of them.
};

struct KeptRunEndurance : ::testing::Test {
    void SetUp() override { server.emplace(folder.Path() / "server"); }

    // The game on its home, against that server.
    std::unique_ptr<DriveProgram> Launch(const std::string& home, const std::string& url) {
        return std::make_unique<DriveProgram>(
            std::vector<std::string>{"--home", (folder.Path() / home).string(), "--server", url, "--seed", "3"},
            folder.Path() / (home + ".log"));
    }
    // The game launched on that home, and a new player's way into the hall: through the tutorial's run in the long
    // form; in the short one, past it by the server, and launched again.
    Newcomer NewPlayer(const std::string& home, const std::string& url) {
        if (!std::getenv("VORLEK_LONG")) {
            server->PastTheTutorial(LoggedIn(home, url));
            return InTheHall(Launch(home, url));
        }
        std::unique_ptr<DriveProgram> game = Launch(home, url);
        game->Do("login");
        game->Do("until procedure ProcedureBattle 60");
        EXPECT_TRUE(game->Do("play 200").value("won", false));
        return InTheHall(std::move(game), false);
    }
    // A new player's id, made by a login of the game's own on that home, which is closed then.
    int LoggedIn(const std::string& home, const std::string& url) {
        const std::unique_ptr<DriveProgram> game = Launch(home, url);
        game->Do("login");
        return game->Main().value("id", 0);
    }
    // Logged in, if it is only launched, and in the hall with nothing over it.
    static Newcomer InTheHall(std::unique_ptr<DriveProgram> game, bool launched = true) {
        if (launched) game->Do("login");
        game->Do("until procedure ProcedureMainScene 60");
        game->Do("dismiss");
        base::Json shown = game->Main();
        const int id = shown.value("id", 0);
        return {std::move(game), id, std::move(shown)};
    }
    // A chapter run, left by its pause menu up to the tap that ends it and sends its result.
    static void UpToTheRunsEnd(DriveProgram& game) {
        game.Do("tap m_Btn_start");
        game.Do("until procedure ProcedureBattle 60");
        game.Do("wait 3");
        game.Do("tap m_Btn_Pause");
        game.Do("tap m_Btn_Home");
    }
    // Waits at the login until the player reads why they are there, and closes the notice.
    static void TakenToTheLogin(DriveProgram& game) {
        game.Do("until procedure ProcedureLogin 60");
        game.Do("until form UIDialogForm 20");
        game.Do("wait 1");
        EXPECT_TRUE(game.Shows(kLost));
        EXPECT_FALSE(game.Shows(kDidNotArrive));
        game.Do("tap OK");
    }
    // Logs in, and the run's result is shown in the hall, after the notice board if the launch brings it.
    static void LogInToItsAwards(DriveProgram& game) {
        game.Do("login");
        game.Do("until procedure ProcedureMainScene 60");
        for (int step = 0; step < 40; ++step) {
            const std::string forms = game.Do("state").value("forms", base::Json::array()).dump();
            if (base::Contains(forms, "UIAwardForm")) break;
            if (base::Contains(forms, "UINoticeForm")) game.Do("tap UINoticeForm/Main/Btn_Close");
            game.Do("wait 0.5");
        }
        game.Do("until form UIAwardForm 1");
        game.Do("wait 1");
        EXPECT_TRUE(game.Shows("DEFEAT"));
        game.Do("tap Collect");
        game.Do("dismiss");
    }

    // The run counted once, and the client shows the player as the server holds them. Kills the server.
    backend::Player ExpectCountedOnce(DriveProgram& game, int id, const base::Json& before, const std::string& when) {
        const base::Json shown = game.Main();
        const backend::Player held = server->Stored(id);
        std::cout << fmt::format("{}: gold {} -> {} and experience {} -> {} on the screen; {} and {} on the server, "
                                 "{} gold counted for the run\n",
                                 when, before.value("money", -1), shown.value("money", -1), before.value("exp", -1),
                                 shown.value("exp", -1), held.main.money, held.main.exp,
                                 MoneyOf(held.ledger.counted_awards));
        EXPECT_EQ(held.user_chapter.challenging, 0) << when;
        EXPECT_GT(held.main.money, before.value("money", 0)) << when;
        EXPECT_EQ(held.main.money - before.value("money", 0), MoneyOf(held.ledger.counted_awards)) << when;
        EXPECT_EQ(shown.value("money", -1), held.main.money) << when;
        EXPECT_EQ(shown.value("exp", -1), held.main.exp) << when;
        EXPECT_EQ(shown.value("level", -1), held.main.level) << when;
        return held;
    }
    // A later launch, once the server is back, counts nothing more.
    void NothingMoreAtTheNextLaunch(std::unique_ptr<DriveProgram> game, const std::string& home, int id,
                                    const backend::Player& counted) {
        game->Close();
        server->Start();
        game = Launch(home, server->Address());
        game->Do("until procedure ProcedureLogin 60");
        game->Do("login");
        game->Do("until procedure ProcedureMainScene 60");
        game->Do("dismiss");
        game->Do("wait 3");
        EXPECT_FALSE(base::Contains(game->Do("state").dump(), "UIAwardForm"));
        EXPECT_EQ(game->Main().value("money", -1), counted.main.money);
        EXPECT_EQ(server->Stored(id).main.money, counted.main.money);
    }

    base::TemporaryFolder folder;
    std::optional<tests::ServerProgram> server;
};

// The result never reaches the server as the run ends, nor when it is sent again after the next login: both times the
// player is taken to the login, and the server holds what it held before the run. The login after the line is mended
// counts it.
TEST_F(KeptRunEndurance, AResultLostAtTheRunsEndAndAgainAfterTheLoginCountsOnceTheServerAnswers) {
    Line line(server->Port());
    auto [game, id, before] = NewPlayer("game", line.Url());

    line.Judge([](std::string_view command) {
        return command == "chapter_statement" || command == "compensate_request" ? Line::Verdict::Refuse
                                                                                 : Line::Verdict::Pass;
    });
    UpToTheRunsEnd(*game);
    game->Do("tap Confirm");
    TakenToTheLogin(*game);
    game->Do("login");
    game->Do("wait 1");
    TakenToTheLogin(*game);
    const std::vector<std::string> commands = line.Commands();
    std::cout << fmt::format("the result sent {} times before the line was mended\n",
                             std::ranges::count(commands, "chapter_statement"));
    EXPECT_GE(std::ranges::count(commands, "chapter_statement"), 2) << base::Join(commands, ", ");

    const backend::Player away = server->Stored(id);
    EXPECT_EQ(away.main.money, before.value("money", -1));
    EXPECT_NE(away.user_chapter.challenging, 0);
    server->Start();

    line.Judge({});
    LogInToItsAwards(*game);
    const backend::Player counted = ExpectCountedOnce(*game, id, before, "lost twice, then answered");
    NothingMoreAtTheNextLaunch(std::move(game), "game", id, counted);
}

// The server is gone as the run ends. The player, taken to the login, closes the game, and starts it again on the same
// home once the server is back: the first login counts the run.
TEST_F(KeptRunEndurance, AResultLostAsTheGameIsClosedCountsAtTheFirstLoginAfterTheRestart) {
    auto [game, id, before] = NewPlayer("game", server->Address());

    UpToTheRunsEnd(*game);
    server->Kill();
    game->Do("tap Confirm");
    TakenToTheLogin(*game);
    game->Close();

    server->Start();
    game = Launch("game", server->Address());
    game->Do("until procedure ProcedureLogin 60");
    LogInToItsAwards(*game);
    const backend::Player counted = ExpectCountedOnce(*game, id, before, "closed at the login, started again");
    NothingMoreAtTheNextLaunch(std::move(game), "game", id, counted);
}

// After the end of the run, with the server stopped, until its result is shown: the player is never told it did not
// arrive. Answers how long after the wake it was shown.
double UntilTheResultIsShown(DriveProgram& game, const tests::ServerProgram& server, std::chrono::seconds stopped) {
    const auto start = Clock::now();
    while (Clock::now() - start < stopped) {
        game.Do("wait 1");
        EXPECT_FALSE(game.Shows(kDidNotArrive)) << SecondsSince(start) << " s after the run's end";
    }
    server.Wake();
    const auto woken = Clock::now();
    std::cout << fmt::format("woken {:.0f} s after the run's end, the client at {}\n", SecondsSince(start),
                             game.Do("state").value("procedure", "?"));
    while (!base::Contains(game.Do("state").dump(), "UIAwardForm") && SecondsSince(woken) < 120) {
        EXPECT_FALSE(game.Shows(kDidNotArrive)) << SecondsSince(woken) << " s after the wake";
        if (game.Shows(kLost)) {
            game.Do("wait 1");
            game.Do("tap OK");
            game.Do("login");
        }
        game.Do("wait 1");
    }
    const double shown = SecondsSince(woken);
    game.Do("wait 1");
    EXPECT_TRUE(game.Shows("DEFEAT"));
    game.Do("tap Collect");
    game.Do("until procedure ProcedureMainScene 60");
    game.Do("dismiss");
    return shown;
}

// The server stops as the run ends and wakes 20 s or a minute later: it carries the result out then, and the player
// sees what it brought once it counts.
TEST_F(KeptRunEndurance, AResultSentToAServerStoppedForAMinuteIsShownOnceItWakesAndCounts) {
    auto [game, id, before] = NewPlayer("game", server->Address());

    UpToTheRunsEnd(*game);
    server->Stop();
    game->Do("tap Confirm");
    const std::chrono::seconds stopped(tests::ShortOrLong(20, 60));
    const double shown = UntilTheResultIsShown(*game, *server, stopped);
    std::cout << fmt::format("the run's result shown {:.1f} s after the wake\n", shown);
    ExpectCountedOnce(*game, id, before, fmt::format("stopped for {} s", stopped.count()));
}

// Two players on one server, which stops for 90 s as one of them ends a run while the other reads the chat: the first
// sees the run's result once the server wakes, the second stays on the chat throughout, and both are shown as the
// server holds them. The second reaches the server through a line that gives up on an answer after 10 s, as a gateway
// does, so that the game's own refresh, once a minute, is given up within the stop; its chat socket ends at the line,
// which holds it open.
TEST_F(KeptRunEndurance, TwoPlayersThroughAServerStoppedForNinetySeconds) {
    const bool brief = !std::getenv("VORLEK_LONG");
    Line gateway(server->Port()), runnersLine(server->Port());
    std::optional<Newcomer> reader, running;
    if (brief) {
        // Both made before either plays, as the server is killed to put them past the tutorial.
        const int readerId = LoggedIn("reader", gateway.Url()), runnerId = LoggedIn("runner", runnersLine.Url());
        server->PastTheTutorial(readerId);
        server->PastTheTutorial(runnerId);
        reader = InTheHall(Launch("reader", gateway.Url()));
        running = InTheHall(Launch("runner", runnersLine.Url()));
    } else {
        std::future<Newcomer> reading =
            std::async(std::launch::async, [&] { return NewPlayer("reader", gateway.Url()); });
        running = NewPlayer("runner", server->Address());
        reader = reading.get();
    }
    auto& [runner, runnerId, before] = *running;
    reader->game->Do("tap UIChatroomForm");
    reader->game->Do("wait 1");

    UpToTheRunsEnd(*runner);
    // In the short form the server counts the result, and stops as its answer is lost on the way.
    std::atomic<int> results = 0;
    runnersLine.Judge([&](std::string_view command) {
        return command == "chapter_statement" && results++ == 0 ? Line::Verdict::LoseReply : Line::Verdict::Pass;
    });
    if (!brief) server->Stop();
    runner->Do("tap Confirm");
    if (brief) server->Stop();
    std::atomic<bool> done = false;
    std::future<int> readerLeft = std::async(std::launch::async, [&] {
        int seconds = 0;
        for (; !done; ++seconds) {
            reader->game->Do("wait 1");
            const std::string state = reader->game->Do("state").dump();
            if (!base::Contains(state, "UIChatroomForm") || !base::Contains(state, "ProcedureMainScene")) break;
        }
        return done ? -1 : seconds;
    });
    const double shown = UntilTheResultIsShown(*runner, *server, brief ? 20s : 90s);
    done = true;
    const int left = readerLeft.get();
    std::cout << fmt::format("the run's result shown {:.1f} s after the wake; the reader {}\n", shown,
                             left < 0 ? "still on the chat" : fmt::format("off the chat after {} s", left));
    EXPECT_EQ(left, -1);
    EXPECT_FALSE(reader->game->Shows(kLost));
    // The refresh comes once a minute, past the short form's stop.
    if (!brief)
        EXPECT_GE(std::ranges::count(gateway.Commands(), "compensate_request"), 1) << "the reader lost no refresh";
    if (brief) EXPECT_GE(results, 2) << "the runner's result was sent again";

    const base::Json read = reader->game->Main();
    const backend::Player counted = ExpectCountedOnce(*runner, runnerId, before, "the runner, stopped for 90 s");
    const backend::Player held = server->Stored(reader->id);
    std::cout << fmt::format("the reader: gold {} on the screen, {} on the server\n", read.value("money", -1),
                             held.main.money);
    EXPECT_EQ(read.value("money", -1), held.main.money);
    EXPECT_EQ(read.value("exp", -1), held.main.exp);
}

} // namespace
