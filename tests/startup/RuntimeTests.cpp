/*
 * Checks the startup runtime's components one at a time, without a launch: logging and its files,
 * messages, timers, the main thread's queue, localization and scene singletons. A test adds the
 * component it needs to a node of its own, gives it callbacks and steps frames by hand, so that
 * time passes only as far as the test says. Most callbacks append a letter to the shared trace,
 * which then shows both which of them ran and in what order. Tests that provoke an exception
 * announce the number in expectedExceptions first.
 */
#include "base/Files.h"
#include "engine/time/Time.h"
#include "startup/host/CrossPlatformComponent.h"
#include "startup/runtime/CancellationToken.h"
#include "startup/runtime/LogOutput.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MainThreadDispatcherComponent.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/ScaleTimerComponent.h"
#include "startup/runtime/Singleton.h"
#include "startup/runtime/TimerComponent.h"
#include "startup/runtime/TolvLocalizationHelper.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace startup {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Each component gets a node of its own, so none finds another as a neighbour. The messenger and
// the timers are there in every test.
class Runtime : public tests::EngineTest {
protected:
    template <class T>
    T& Add() {
        return *engine::Node::Create()->AddComponent<T>();
    }
    base::Action<> Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    MessengerComponent& messenger = Add<MessengerComponent>();
    TimerComponent& timers = Add<TimerComponent>();
    std::string trace;
};

// Derives from base::Object, by which the messenger can tell that a receiver is gone. Answer adds
// the number of calls so far to what was sent, so a result shows how often its receiver was
// called; it throws when the sender is no int. Hear returns nothing, which arrives as an empty
// result.
struct Listener : base::Object {
    base::Any Answer(base::Any sender) { return sender.As<int>() + ++calls; }
    void Hear() { ++calls; }
    int calls = 0;
};

TEST_F(Runtime, LogLinesShareOneShape) {
    TolvLogHelper::Install();
    // The text is split at its first line break and both parts are trimmed: "x" goes with the
    // type's name, "a\nb" into a colour block of its own.
    Logger::Debug<Listener>("x \r\n a\nb \n");
    base::LogLine(base::LogLevel::Info, "from below");
    // Leaves no line, as the list below has just three entries. The error after it is the one that
    // carries a stack trace.
    Logger::Assert("goes nowhere");
    Logger::Error("broken");

    const std::string tag = "<color=#1E90FF><b>[TOLV] ► </b></color>";
    EXPECT_THAT(
        logLines,
        ElementsAre(tag + "<color=#bebebe><b>[DEBUG] ► </b> Listener:x</color><color=#bebebe>a\nb</color>",
                    tag + "<color=#ffffff><b>[INFO] ► </b> from below</color>",
                    StartsWith(tag + "<color=#ff4500><b>[ERROR] ► </b> broken</color>\n[startup::Logger::OutLog\n")));
}

TEST_F(Runtime, TheLogFileHoldsEverythingAsPlainText) {
    const auto file = home.Path() / "logs/client.log";
    base::SetLogSink(LogOutput::MakeSink(file));
    Logger::ColorInfo(ColorType::cadetblue, "a < b <i>");
    // The colour tags that the logger put around the text are gone, while the "<" and "<i>" of the
    // message itself stay. The line can be read while the sink is still open.
    EXPECT_EQ(base::ReadFile(file), "[TOLV] ► [INFO] ►   a < b <i>\n");
}

// Whatever is logged, the files together stay within their bound: the newest lines in the file itself, the last run's
// set aside as a full file is, until they are the oldest and go.
TEST_F(Runtime, TheLogFilesStayWithinTheirBoundWhateverIsLogged) {
    const auto folder = home.Path() / "logs";
    const auto file = folder / "client.log";
    base::WriteFile(file, "the last run\n");
    base::WriteFile(folder / "client.log.old", std::string(5000, 'o')); // Where a build before kept it.
    // One file in use and two kept, of 1000 bytes each, give the bound of 3000 checked below. Info
    // lines reach the file although Error is passed, so that level does not filter what is
    // written.
    base::SetLogSink(LogOutput::MakeSink(file, base::LogLevel::Error, {.fileBytes = 1000, .keptFiles = 2}));
    base::LogLine(base::LogLevel::Info, "first");
    EXPECT_EQ(base::ReadFile(folder / "client.log.1"), "the last run\n");

    for (int i = 0; i < 200; ++i)
        base::LogLine(base::LogLevel::Info, fmt::format("line {:03} {}", i, std::string(90, 'x')));
    std::uintmax_t total = 0;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        total += entry.file_size();
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("client.log", "client.log.1", "client.log.2"));
    EXPECT_LE(total, 3000u);
    EXPECT_THAT(base::ReadFile(file).value_or(""), testing::EndsWith("line 199 " + std::string(90, 'x') + "\n"));
    EXPECT_THAT(base::ReadFile(folder / "client.log.2").value_or(""), StartsWith("line 1"));
}

// A line as long as a chat server may make one is cut where a character ends, saying how much was left out.
TEST_F(Runtime, ALongLineIsCutInTheLogFile) {
    const auto file = home.Path() / "logs/client.log";
    base::SetLogSink(LogOutput::MakeSink(file));
    // The single "a" puts each two-byte character at an odd offset, so a cut at a plain even byte
    // count would split one. In all the line has 1,000,001 bytes, of which 98xxxx are reported as
    // left out.
    std::string line = "a";
    for (int i = 0; i < 500'000; ++i)
        line += "\u00e9";
    base::LogLine(base::LogLevel::Info, line);
    base::LogLine(base::LogLevel::Info, "next");

    const std::string logged = base::ReadFile(file).value_or("");
    EXPECT_LT(logged.size(), 20'000u);
    EXPECT_THAT(logged, testing::MatchesRegex("a(\u00e9)+ \\.\\.\\. \\(98[0-9]{4} more bytes left out\\)\nnext\n"));
}

TEST_F(Runtime, HandlersAreRemovedByNameLatestFirst) {
    Listener a, b;
    messenger.RegisterEvent(1, {&a, &Listener::Answer});
    messenger.RegisterEvent(1, {&b, &Listener::Hear});
    messenger.RegisterEvent(1, {&a, &Listener::Answer});
    // Removes nothing, since b registered Hear and not Answer: both the receiver and the method
    // must match.
    messenger.UnRegisterEvent(1, {&b, &Listener::Answer});
    messenger.UnRegisterEvent(1, {&a, &Listener::Answer});

    // The later of a's two entries was removed, so a still stands before b. The front result is 10
    // + 1 = 11, and b's is empty because Hear returns nothing.
    const MessengerResults results = messenger.SendEvent(1, 10);
    ASSERT_EQ(results.value().size(), 2u);
    EXPECT_EQ(results->front().As<int>(), 11);
    EXPECT_FALSE(results->back().HasValue());

    messenger.UnRegisterEvent(1, {&a, &Listener::Answer});
    messenger.UnRegisterEvent(1, {&b, &Listener::Hear});
    EXPECT_FALSE(messenger.SendEvent(1));
}

TEST_F(Runtime, ASendSurvivesWhatItsHandlersDo) {
    auto doomed = std::make_unique<Listener>();
    Listener removed, failing;
    // Runs first and, in the middle of the send, destroys one later receiver and unregisters
    // another.
    messenger.RegisterEvent(1, [&] {
        doomed.reset();
        messenger.UnRegisterEvent(1, {&removed, &Listener::Hear});
    });
    messenger.RegisterEvent(1, {doomed.get(), &Listener::Hear});
    messenger.RegisterEvent(1, {&failing, &Listener::Answer});
    messenger.RegisterEvent(1, {&removed, &Listener::Hear});

    expectedExceptions = 1;
    // Two results for four handlers: the first handler's empty one and that of the unregistered
    // receiver, which this send still calls. The destroyed receiver is passed over, and the one
    // that throws on the text leaves no result.
    EXPECT_EQ(messenger.SendEvent(1, "no number").value().size(), 2u);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_TRUE(Logged("Failed Listener  Error : "));
}

TEST_F(Runtime, AHostMessageArrivesWholeButIsNotLogged) {
    messenger.RegisterEvent(EventNameMain::EVENT_NATIVE_CALL_GAME,
                            [&](base::Any message) { trace = message.As<std::string>(); });
    Add<CrossPlatformComponent>().NativeCallGame(R"({"token":"s3cret"})");
    EXPECT_THAT(trace, HasSubstr("s3cret"));
    EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(Runtime, TimersRunByDeadlineAndNewOnesWaitForTheNextPass) {
    EXPECT_EQ(timers.AddOnceTimer(10, Note('b')), 1);
    timers.AddOnceTimer(10, Note('c'));
    // Cancelled by the 5 ms timer before its own turn, so no 'x' appears.
    const int cancelled = timers.AddOnceTimer(15, Note('x'));
    timers.AddOnceTimer(7, [] { throw std::runtime_error("must not hold up the rest"); });
    timers.AddOnceTimer(5, [&] {
        trace += 'a';
        timers.CancelTimer(cancelled);
        // Due at once, yet left for the next pass; otherwise a timer that keeps adding such timers
        // would never let the pass end.
        timers.AddOnceTimer(0, Note('d'));
    });

    expectedExceptions = 1;
    Step();
    EXPECT_EQ(trace, "abc");
    Step();
    EXPECT_EQ(trace, "abcd");

    // Timer 1 is gone after its run. CancelTimerIfExist passes over that in silence, CancelTimer
    // logs it.
    timers.CancelTimerIfExist(1);
    EXPECT_FALSE(Logged("Timer ID:1"));
    timers.CancelTimer(1);
    EXPECT_TRUE(Logged("删除了不存在的Timer ID:1"));
}

TEST_F(Runtime, ARepeatedTimerCountsDownInRealTimeAndCatchesNothingUp) {
    engine::Time::SetScale(0);
    int id = 0;
    // The id comes back through the reference, as the callback needs it. On the last of the three
    // runs the timer no longer exists, hence the 'e'.
    timers.AddRepeatedTimer(id, 100, 3, [&] { trace += timers.IsExistTimer(id) ? 'r' : 'e'; });
    // One frame of 10 seconds covers the 100 ms interval many times but gives a single run; the
    // next is due a full interval later. The game's speed of 0 does not hold it up.
    engine.Step(10);
    Step(4);
    EXPECT_EQ(trace, "r");
    Run(1);
    EXPECT_EQ(trace, "rre");
}

TEST_F(Runtime, PausingAndChangingMoveTheDeadline) {
    int64_t left = 0;
    const int id = timers.AddOnceTimer(1000, Note('a'), [&](int64_t milliseconds) { left = milliseconds; });
    Run(0.7f);
    timers.PauseTimer(id);
    Run(5);
    timers.ResumeTimer(id);
    // Adds to the time left rather than replacing it: 1000 - 700 = 300 ms were left at the pause,
    // 300 + 200 = 500 after the change, and 460 ms later about 40. The 5 seconds of the pause do
    // not count.
    timers.ChangeTime(id, 200);
    Run(0.46f);
    EXPECT_NEAR(left, 40, 2);
    EXPECT_EQ(trace, "");
    Step(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(Runtime, ADueTimerThatIsPausedAndResumedInThePassKeepsItsRate) {
    int id = 0;
    timers.AddOnceTimer(99, [&] {
        timers.PauseTimer(id);
        timers.ResumeTimer(id);
    });
    // Falls due in the same pass as the timer above, which was added first and so pauses and
    // resumes it just before its turn. Deadlines near 99, 198 and 297 ms give three runs in 0.36
    // s, none lost or doubled. A count of 0 repeats without end.
    id = timers.AddRepeatedTimer(99, 0, Note('r'));
    Run(0.36f);
    EXPECT_EQ(trace, "rrr");
}

TEST_F(Runtime, AWaitEndsWithItsTimeOrItsToken) {
    CancellationToken token;
    token.Cancel(); // Nothing to cancel, so it stays usable.
    const auto cancelled = timers.OnceTimerAsync(1000, &token);
    const auto elapsed = timers.OnceTimerAsync(50, &token);
    // Falls between the two waits: the one of 50 ms has ended with true by then, the one of 1000
    // ms ends with false.
    token.CancelAfter(200);
    // A wait of no time is over at once, without a frame.
    EXPECT_TRUE(timers.OnceTimerAsync(0).Result());

    Run(0.3f);
    EXPECT_TRUE(elapsed.Result());
    EXPECT_FALSE(cancelled.Result());
    EXPECT_FALSE(timers.IsExistTimer(1));
    // The token's cancel must pass over the wait that has already ended; trying to remove its
    // timer would log a missing id.
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(Runtime, ScaledTimersFollowTheGameSpeed) {
    auto& scaled = Add<ScaleTimerComponent>();
    const int id = scaled.AddOnceTimer(1000, Note('a'));
    EXPECT_TRUE(scaled.CancelTimerIfExist(scaled.AddOnceTimer(10, Note('x'))));
    engine::Time::SetScale(0);
    Run(5);
    engine::Time::SetScale(0.5f);
    // 1.9 s at half speed are 0.95 s of game time, short of the 1000 ms; the 0.2 s that follow
    // bring it to 1.05 s. The 5 s at speed 0 add nothing.
    Run(1.9f);
    EXPECT_EQ(trace, "");
    Run(0.2f);
    EXPECT_EQ(trace, "a");
    // Unlike in TimerComponent, a once timer that has run can still be found here, and the first
    // cancel takes it away.
    EXPECT_TRUE(scaled.CancelTimerIfExist(id));
    EXPECT_FALSE(scaled.CancelTimerIfExist(id));
}

TEST_F(Runtime, WorkFromAnotherThreadRunsInTheNextFrame) {
    EXPECT_ANY_THROW(MainThreadDispatcherComponent::Instance());
    auto& dispatcher = Add<MainThreadDispatcherComponent>();
    std::future<void> failure;
    std::thread([&] {
        failure = dispatcher.EnqueueAsync([] { throw std::range_error("passed on"); });
        // The inner work joins the queue behind 'a' while the queue is being emptied and still
        // runs in that frame, which gives "ab". Timers differ: one added during a pass waits for
        // the next.
        dispatcher.Enqueue([&] { dispatcher.Enqueue(Note('b')); });
        // Joining the thread before the checks makes sure that all the work is queued and that
        // failure is set.
        dispatcher.Enqueue(Note('a'));
    }).join();

    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "ab");
    // The exception went into the future and not to the frame, so the work queued after it still
    // ran.
    EXPECT_THROW(failure.get(), std::range_error);
}

TEST_F(Runtime, DictionariesAddTheCurrentLanguageAndKeepFirstTexts) {
    auto& localization = Add<framework::LocalizationComponent>();
    localization.SetHelper(&Add<TolvLocalizationHelper>());
    // Keys are read as numbers, so "01" is found as "1". The Chinese entry is passed over because
    // English is the current language.
    EXPECT_TRUE(localization.ParseData(R"({"English": {"01": "Play"}, "ChineseSimplified": {"2": "x"}})"));
    // A key that is already there is no failure, but its first text stays.
    EXPECT_TRUE(localization.ParseData(R"({"English": {"1": "Other"}})"));
    // Refused are data without the current language, a key that is no number, and broken JSON.
    for (const char* text : {R"({"ChineseSimplified": {}})", R"({"English": {"key": "x"}})", "{"})
        EXPECT_FALSE(localization.ParseData(text)) << text;
    EXPECT_EQ(localization.GetString("1"), "Play");
    EXPECT_EQ(localization.DictionaryCount(), 1);
}

TEST_F(Runtime, WordsOfAShownTextAreSpacedAsTheLanguageWritesThem) {
    // Works before there is a localization component, joining with a blank.
    EXPECT_EQ(framework::JoinWords(680, "Diamonds"), "680 Diamonds");
    auto& localization = Add<framework::LocalizationComponent>();
    EXPECT_EQ(framework::JoinWords("Level", 0), "Level 0");
    // An empty word is left out together with its blank, so no double blank appears.
    EXPECT_EQ(framework::JoinWords("Only", "", "Can change position"), "Only Can change position");
    localization.Language = framework::Language::ChineseSimplified;
    EXPECT_EQ(framework::JoinWords(10, "天"), "10天");
}

struct Lonely : SingletonMono<Lonely> {};

TEST_F(Runtime, ASceneSingletonIsMadeOnDemandAndCanBeCleared) {
    // GetInstance only looks, while Instance makes the component on a node named after its type.
    EXPECT_EQ(Lonely::GetInstance(), nullptr);
    Lonely& first = Lonely::Instance();
    Add<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), &first);
    EXPECT_EQ(first.GetNode()->Name(), "Lonely");
    first.OnClear();
    // Clearing forgets the instance, and the second component added above does not take its place.
    EXPECT_EQ(Lonely::GetInstance(), nullptr);
}

} // namespace
} // namespace startup
