#include "shell/data/KeptResults.h"
#include "base/Files.h"
#include "base/Random.h"
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace shell {
namespace {

namespace fs = std::filesystem;

struct KeptResultsTest : ::testing::Test {
    static KeptResult Run(std::string run, int chapter = 2) {
        return {.run = std::move(run), .area = 1, .player = 7, .account = "guest", .chapter = chapter, .distance = 40};
    }
    static std::vector<std::string> Runs(const std::vector<KeptResult>& results) {
        std::vector<std::string> runs;
        for (const KeptResult& result : results)
            runs.push_back(result.run);
        return runs;
    }
    // The files beside the player's that a damaged one was set aside as.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(home.Path()))
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) files.push_back(entry);
        return files;
    }

    base::TemporaryFolder home;
    KeptResults kept{home.Path()};
};

TEST_F(KeptResultsTest, AResultStaysUntilForgottenAndThePlayerKeepsOnlyTheNewestFew) {
    EXPECT_TRUE(kept.Of(1, 7).empty());
    for (const char* run : {"a", "b", "c", "d"})
        kept.Keep(Run(run));
    kept.Keep(Run("c", 3)); // the same run again takes its own place, and keeps it
    EXPECT_EQ(Runs(kept.Of(1, 7)), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(kept.Of(1, 7)[1].chapter, 3);
    // Another player's, or the same id on another server, are their own.
    EXPECT_TRUE(kept.Of(2, 7).empty());
    EXPECT_TRUE(kept.Of(1, 8).empty());

    for (const char* run : {"c", "x", "b"})
        kept.Forget(1, 7, run);
    EXPECT_EQ(Runs(kept.Of(1, 7)), (std::vector<std::string>{"d"}));
    kept.Forget(1, 7, "d");
    EXPECT_FALSE(fs::exists(kept.FileOf(1, 7)));
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(KeptResultsTest, AFileThatDoesNotReadAsThePlayersIsSetAsideByNameAndANewResultIsKept) {
    const std::string other = R"([{"run":"a","area":1,"player":8}])";
    const std::string tooMany = R"([{"run":"a","area":1,"player":7},{"run":"b","area":1,"player":7},)"
                                R"({"run":"c","area":1,"player":7},{"run":"d","area":1,"player":7}])";
    for (const std::string& bytes :
         {std::string("[{\"run\":\"a\",\"are"), std::string("{}"), other, tooMany,
          std::string(R"([{"run":"","area":1,"player":7}])"), std::string(KeptResults::kLargestFile + 1, ' ')}) {
        base::WriteFile(kept.FileOf(1, 7), bytes);
        EXPECT_TRUE(kept.Of(1, 7).empty()) << bytes.substr(0, 40);
        ASSERT_EQ(SetAside().size(), 1) << bytes.substr(0, 40);
        EXPECT_EQ(base::ReadFile(SetAside().front()), bytes);
        EXPECT_TRUE(SetAside().front().filename().string().starts_with("results-1-7.json.unreadable-"));
        fs::remove(SetAside().front());

        base::WriteFile(kept.FileOf(1, 7), bytes);
        kept.Keep(Run("new"));
        EXPECT_EQ(Runs(kept.Of(1, 7)), (std::vector<std::string>{"new"}));
        fs::remove_all(home.Path());
    }
}

// A record that would not read back, as one with an order's number past the bound that a server gave, is refused
// before it is written, and what was kept before stays, where the list was set aside as a whole at the next reading.
TEST_F(KeptResultsTest, ARecordPastTheBoundIsRefusedAndTheOthersStay) {
    const std::string longest(KeptResults::kLongestText, 'x');
    const std::string past = longest + "x";
    kept.Keep(Run(longest));
    KeptResult account = Run("a");
    account.account = past;
    EXPECT_THROW(kept.Keep(Run(past)), std::invalid_argument);
    EXPECT_THROW(kept.Keep(account), std::invalid_argument);
    EXPECT_EQ(Runs(kept.Of(1, 7)), (std::vector<std::string>{longest}));

    const KeptOrders orders{home.Path()};
    orders.Keep({.order = "T1", .area = 1, .player = 7, .store = 3});
    EXPECT_THROW(orders.Keep({.order = past, .area = 1, .player = 7, .store = 3}), std::invalid_argument);
    ASSERT_EQ(orders.Of(1, 7).size(), 1);
    EXPECT_EQ(orders.Of(1, 7).front().order, "T1");
    EXPECT_TRUE(SetAside().empty());
}

// A child keeps and forgets results as fast as it can and is killed at moments of chance: whatever it had got to, the
// file reads, and holds what was kept before the last change or after it.
TEST_F(KeptResultsTest, AKillAtAnyMomentLeavesAListThatReads) {
    base::Random random(11);
    kept.Keep(Run("first"));
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int step = 0;; ++step) {
                kept.Keep(Run(std::to_string(step)));
                if (step % 3 == 0) kept.Forget(1, 7, std::to_string(step - 1));
            }
        }
        usleep(static_cast<useconds_t>(random.Range(200, 20'000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::vector<KeptResult> results = kept.Of(1, 7);
        ASSERT_TRUE(SetAside().empty()) << "after kill " << round;
        ASSERT_FALSE(results.empty());
        ASSERT_LE(results.size(), KeptResult::kMostPerPlayer);
    }
}

} // namespace
} // namespace shell
