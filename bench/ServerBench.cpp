/*
 * Measures the round trip of chapter_start against a server child process: one login gets the
 * token, then each iteration posts the command and steps the engine until the reply is there. A
 * median is reported beside the library's own time.
 */
#include "app/LocalServer.h"
#include "base/Context.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// One command that changes the player, from the client's send to its reply, over loopback and with the commit.
void ServerCommand(benchmark::State& state) {
    // Declared before the server, so it is destroyed only after the server has been stopped.
    const base::TemporaryFolder home;
    const app::LocalServer server(home.Path());
    const base::Context context;
    engine::Engine engine;

    std::string token;
    int requestId = 0;
    const auto post = [&](const char* command, const char* body) {
        const auto reply = engine::Http::Send({server.Address() + command,
                                               "POST",
                                               {{"token", token}, {"request-id", std::to_string(++requestId)}},
                                               body});
        while (reply.IsPending())
            engine.Step(0);
        return reply.Result().body;
    };
    token = base::ParseJson(post("channels_login", R"({"uuid":"a","area":1})"))["data"]["token"];
    std::vector<std::chrono::duration<double, std::milli>> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!post("chapter_start", "").starts_with(R"({"status":true)")) state.SkipWithError("refused");
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2].count();
}
// Real time, because the server works in another process, whose time this process's CPU clock does
// not count.
BENCHMARK(ServerCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
