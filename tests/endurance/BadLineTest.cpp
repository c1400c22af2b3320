// The main road, with one reply spoilt on its way back.
#include "engine/net/Transport.h"
#include "engine/time/Time.h"
#include "tests/client/ClientState.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/LongForm.h"
#include "tools/drive/RunBot.h"

namespace {

using engine::HttpTransfer;

// In all three cases the request has reached the server, and only what the client gets back
// differs: a failure, the reply after a delay, or half of its body.
enum class Fault { Lost, Delayed, CutShort };

// Every reply of the road below, from the login to the payment's last check.
constexpr int kRepliesOnTheRoad = 19;
// Try waits one second longer than this, so a delayed reply arrives within the step that asked for
// it.
constexpr double kDelaySeconds = 8;

/// What the line has seen, over all launches.
struct Traffic {
    // Counted as each POST goes out, not as its answer comes in.
    int replies = 0;
    /// For each command, the ids of the requests that the server carried out.
    std::map<std::string, std::set<std::string>> accepted;
};

// Stands between the client and the real transport. Start sends a copy of each POST, Poll waits
// for the copy to finish, and Deliver passes its outcome to the client's own transfer. The traffic
// is held by reference and must outlive this object.
class BadLine : public engine::Transport {
public:
    BadLine(std::unique_ptr<Transport> direct, Traffic& traffic, Fault fault, int victim)
        : m_direct(std::move(direct)), m_traffic(traffic), m_fault(fault), m_victim(victim) {}

    void Open(std::shared_ptr<engine::SocketChannel> channel) override { m_direct->Open(std::move(channel)); }

    void Start(std::shared_ptr<HttpTransfer> transfer) override {
        // Other methods pass straight through, neither counted nor spoilt.
        if (transfer->request.method != "POST") return m_direct->Start(std::move(transfer));
        // The test is for equality, so one reply at most is spoilt: with victim 4, the fourth POST
        // and none after it.
        const bool spoilt = ++m_traffic.replies == m_victim;
        const double due = engine::Time::Realtime() + (spoilt && m_fault == Fault::Delayed ? kDelaySeconds : 0);
        // The copy carries only the request. The client's transfer stays unfinished until Deliver,
        // whatever the real transport does with the inner one.
        m_relays.push_back({transfer, std::make_shared<HttpTransfer>(HttpTransfer{transfer->request}), spoilt, due});
        m_direct->Start(m_relays.back().inner);
    }

    void Poll() override {
        m_direct->Poll();
        std::erase_if(m_relays, [this](const Relay& relay) {
            // The delay runs from the sending, so a reply that itself took 3 seconds is held for 5
            // more.
            if (!relay.inner->done || engine::Time::Realtime() < relay.due) return false;
            Deliver(relay);
            return true;
        });
    }

private:
    struct Relay {
        std::shared_ptr<HttpTransfer> outer, inner;
        bool spoilt;
        double due;
    };

    void Deliver(const Relay& relay) {
        const engine::HttpRequest& request = relay.inner->request;
        // Refers to the body in the client's transfer, so the cut below leaves the inner reply
        // whole.
        std::string& body = (relay.outer->response = relay.inner->response).body;
        // Recorded before the reply is spoilt, since the server has done the work even if the
        // client never learns of it. The command is the last part of the URL. Ids are kept in a
        // set, so a request repeated under the same id counts once.
        if (body.starts_with(R"({"status":true)"))
            m_traffic.accepted[request.url.substr(request.url.rfind('/') + 1)].insert(
                engine::FindHeader(request.headers, "request-id").value_or(""));
        if (relay.spoilt && m_fault == Fault::Lost) return relay.outer->Fail("Connection reset");
        if (relay.spoilt && m_fault == Fault::CutShort) body.resize(body.size() / 2);
        relay.outer->Finish();
    }

    std::unique_ptr<Transport> m_direct;
    Traffic& m_traffic;
    Fault m_fault;
    int m_victim;
    std::vector<Relay> m_relays;
};

// Traffic comes before JourneyTest among the bases, so it is built before the journey that is
// given the line and destroyed after it.
struct BadLineEndurance : testing::WithParamInterface<std::tuple<Fault, int>>, Traffic, tests::JourneyTest {
    BadLineEndurance()
        : JourneyTest({.line = [this](std::unique_ptr<engine::Transport> direct) {
              return std::make_unique<BadLine>(std::move(direct), *this, std::get<0>(GetParam()),
                                               std::get<1>(GetParam()));
          }}) {}

    // The player does each thing once, shrugs if it does not work, and waits for the dust to settle.
    void Try(const std::function<void()>& step) {
        // A step may fail because of the spoilt reply, so its runtime_error is dropped; the checks
        // at the end of the test decide.
        try {
            step();
        } catch (const std::runtime_error&) {
        }
        driver.Wait(kDelaySeconds + 1);
        drive::ClosePopups(driver);
    }
    void Run() {
        driver.UntilProcedure("ProcedureBattle");
        drive::PlayRun(driver, {.limitSeconds = 300});
    }
};

TEST_P(BadLineEndurance, NothingHappensTwiceAndTheClientCatchesUp) {
    Play("login");
    Try([&] { Run(); });
    Try([&] {
        Play("tap m_Btn_start");
        Run();
    });
    Try([&] { Play("tap m_GetRewardBtn \n tap ChapterBox"); });
    Try([&] { Play("tap UIStoreForm \n tap m_OneBtn \n wait 12 \n tap m_CloseBtn"); });
    Try([&] {
        ScrollTo("Forge Stone");
        Play("tap \"Forge Stone\" \n tap m_Btn_Sure");
    });
    Try([&] {
        Play("tap Counter#0 \n tap \"Pinch of Diamonds\" \n wait 9");
        Pay();
    });

    const auto [fault, victim] = GetParam();
    // If fewer requests went out than the victim's number, nothing was spoilt and the case would
    // prove nothing.
    EXPECT_GE(replies, victim) << "the road has become shorter";
    // The limits follow from the steps above: two runs may be settled, and everything else is done
    // once. Fewer is allowed, as a step may have failed.
    for (const auto& [command, most] : {std::pair("chapter_statement", 2u),
                                        {"chapter_box_award", 1},
                                        {"super_lotto", 1},
                                        {"purchase_market_goods", 1},
                                        {"test_payment", 1}})
        EXPECT_LE(accepted[command].size(), most) << command;
    // One run is the tutorial, which costs nothing.
    EXPECT_LE(accepted["chapter_start"].size(), 3u);

    Edit([](backend::Command&) {});
    // Taken before the relaunch, so that the last check compares what the running client believed
    // with what a fresh login shows.
    const base::Json held = tests::ClientState();
    driver.Relaunch();
    // The comma makes the login finish before the stored state is read.
    const backend::Main stored = (Play("login"), Stored().main);
    const base::Json fresh = tests::ClientState();
    EXPECT_EQ(fresh["MainServerData"]["money"], stored.money);
    EXPECT_EQ(fresh["MainServerData"]["jade"], stored.jade);
    // An empty diff means that the two states are equal throughout, not just in money and jade.
    EXPECT_EQ(base::Json::diff(held, fresh), base::Json::array());
}

// Range leaves out its end, hence the + 1. The long form spoils each of replies 1 to 19 in three
// ways, 57 cases; the short form spoils only reply 4, three cases.
INSTANTIATE_TEST_SUITE_P(Replies, BadLineEndurance,
                         testing::Combine(testing::Values(Fault::Lost, Fault::Delayed, Fault::CutShort),
                                          testing::Range(tests::ShortOrLong(4, 1),
                                                         tests::ShortOrLong(5, kRepliesOnTheRoad + 1))));

} // namespace
