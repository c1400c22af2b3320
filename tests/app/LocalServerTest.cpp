// The real program on a real socket.
#include "app/LocalServer.h"
#include "base/Json.h"
#include "base/Random.h"
#include "engine/net/Http.h"
#include "tests/support/EngineTest.h"

#include <chrono>

namespace {

using base::Json;
using namespace std::chrono;

struct ProcessTest : tests::EngineTest {
    base::Task<engine::HttpResponse> Post(const std::string& command, const Json& body, int requestId) {
        return engine::Http::Send({server->Address() + command,
                                   "POST",
                                   {{"token", token}, {"request-id", std::to_string(requestId)}},
                                   body.dump()});
    }
    Json Await(const base::Task<engine::HttpResponse>& reply) {
        while (reply.IsPending())
            Step();
        return base::TryParseJson(reply.Result().body).value_or(nullptr);
    }

    std::optional<app::LocalServer> server{home.Path()};
    std::string token;
};

TEST_F(ProcessTest, AKillAtAnyMomentLosesNoAnsweredCommand) {
    const Json account = {{"uuid", "a"}, {"area", 1}};
    token = Await(Post("channels_login", account, 0))["data"]["token"];

    base::Random random(7);
    int requestId = 0, started = 0;
    for (int life = 0; life < 6; ++life) {
        // The kill comes at a random moment after the life's first answer, so that a slow machine still has some.
        auto death = steady_clock::time_point::max();
        base::Task<engine::HttpResponse> reply = Post("chapter_start", Json::object(), ++requestId);
        while (steady_clock::now() < death) {
            Step();
            if (reply.IsPending()) continue;
            started += Await(reply)["status"] == true;
            if (death == steady_clock::time_point::max())
                death = steady_clock::now() + microseconds(random.Range(0, 60'000));
            reply = Post("chapter_start", Json::object(), ++requestId);
        }
        server.emplace(home.Path());
        // The request that was under way has either happened or not, and asking after it tells which.
        started += Await(Post("compensate_request", Json::object(), requestId))["status"] == true;
    }

    int counted = 0;
    Json login = Await(Post("channels_login", account, 0));
    for (Json& task : login["data"]["user_info"]["task"])
        if (task["task_type"] == "main_line_fight") counted = task["total_times"];
    EXPECT_GT(started, 0);
    EXPECT_EQ(counted, started);
}

} // namespace
