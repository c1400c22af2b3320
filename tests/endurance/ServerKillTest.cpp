// The server program, killed without warning while a client keeps it busy, as the game kills it when it quits. What it
// answered must be there when it comes back.
#include "app/LocalServer.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace {

namespace http = boost::beast::http;
using Tcp = boost::asio::ip::tcp;

// One player's commands, each over a connection of its own, so that they can go on from another thread.
struct Client {
    static unsigned short PortOf(const std::string& address) {
        return static_cast<unsigned short>(std::stoi(address.substr(address.rfind(':') + 1)));
    }

    // Nothing when the server is gone before it has answered.
    std::optional<std::string> Post(const std::string& command, int requestId, const std::string& body = "") const {
        try {
            boost::asio::io_context context;
            Tcp::socket socket(context);
            socket.connect({boost::asio::ip::address_v4::loopback(), port});
            http::request<http::string_body> request{http::verb::post, "/game/" + command, 11};
            request.set("token", token);
            request.set("request-id", std::to_string(requestId));
            request.body() = body;
            request.prepare_payload();
            http::write(socket, request);
            boost::beast::flat_buffer buffer;
            http::response<http::string_body> response;
            http::read(socket, buffer, response);
            return std::move(response.body());
        } catch (const boost::system::system_error&) {
            return std::nullopt;
        }
    }

    unsigned short port = 0;
    std::string token;
};

TEST(ServerKillEndurance, NoAnsweredCommandIsLostToAKillAtAnyMoment) {
    const base::TemporaryFolder home;
    std::optional<app::LocalServer> server(home.Path());
    Client client{Client::PortOf(server->Address())};
    int lastRequest = 0;
    client.token = base::ParseJson(
        client.Post("channels_login", ++lastRequest, R"({"uuid":"kill","area":1})").value())["data"]["token"];
    // How often the player has started a fight, from a fresh snapshot.
    const auto fightsStarted = [&] {
        const base::Json snapshot = base::ParseJson(client.Post("get_character_info", ++lastRequest).value());
        for (const base::Json& task : snapshot["data"]["task"])
            if (task["task_type"] == "main_line_fight") return task["total_times"].get<int>();
        return 0;
    };

    base::Random random(5);
    std::map<int, std::string> answered;
    int started = 0;
    for (int kill = 0; kill < tests::ShortOrLong(6, 60); ++kill) {
        std::atomic<int> answeredNow = 0;
        int startedNow = 0;
        std::thread busy([&] {
            // A new player's first chapter costs nothing, so every one of these starts a fight.
            while (const std::optional<std::string> reply = client.Post("chapter_start", ++lastRequest)) {
                answered[lastRequest] = *reply;
                startedNow += reply->starts_with(R"({"status":true)");
                ++answeredNow;
            }
        });
        // Past the first answer, so that each round has something to lose, and then at a moment of chance.
        for (int waited = 0; answeredNow == 0 && waited < 30'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 50'000)));
        server.reset();
        busy.join();

        server.emplace(home.Path());
        client.port = Client::PortOf(server->Address());
        // The command in flight at the kill may or may not have been done, but nothing answered is missing.
        started += startedNow;
        const int fights = fightsStarted();
        ASSERT_TRUE(fights == started || fights == started + 1) << fights << " for " << started;
        started = fights;
        for (const auto& [id, reply] : answered)
            ASSERT_EQ(client.Post("compensate_request", id), reply) << id;
    }
}

} // namespace
