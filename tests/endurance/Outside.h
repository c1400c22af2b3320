// The client program and the server program as they ship, each a process of its own, and a line of the test's own
// between them: what the endurance tests of a server that goes away watch from outside. The server can be stopped and
// woken as a stopped process is, killed as the system kills it and started again on its port; the client takes one
// command at a time, so that the test can change the server or the line between two of them.
#pragma once

#include "app/LocalServer.h"
#include "backend/Command.h"
#include "backend/Server.h"
#include "backend/World.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "tests/endurance/Forward.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <ranges>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// `vorlek-server`, from beside this program, on a home of its own. It starts at once, on a free port, and every later
// start is on that same port, so that a client that knew it finds it again.
class ServerProgram {
public:
    explicit ServerProgram(std::filesystem::path home) : m_home(std::move(home)) { Start(); }

    // Returns once it listens; throws if it does not.
    void Start() {
        Kill();
        m_running.emplace(m_home, m_port);
        m_port = Peer::PortOf(m_running->Address());
    }
    // As SIGSTOP stops it: its sockets take connections and requests, and nothing is read or answered until it wakes.
    void Stop() const { kill(m_running->Process(), SIGSTOP); }
    void Wake() const { kill(m_running->Process(), SIGCONT); }
    // What it has answered is in its database; what it has not is lost.
    void Kill() { m_running.reset(); }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    unsigned short Port() const { return m_port; }

    // The player as the database holds them, read with the server killed, which it is afterwards.
    backend::Player Stored(int playerId) {
        Kill();
        backend::Server reader({base::ContentFolder(), m_home, {}, 1});
        return reader.GetWorld().LoadPlayer(playerId).value();
    }
    // The player changed in the database by the server's own code, with the server killed, which it is afterwards.
    void Edit(int playerId, const std::function<void(backend::Command&)>& edit) {
        Kill();
        backend::Server writer({base::ContentFolder(), m_home, {}, 1});
        backend::World& world = writer.GetWorld();
        backend::Player player = world.LoadPlayer(playerId).value();
        backend::Command command(world, player);
        edit(command);
        world.SavePlayer(player);
    }

    // The player put past the tutorial, in chapter 3 with gold to spend, by the server's own code, as though they had
    // played that far; the server is started again.
    void PastTheTutorial(int playerId) {
        Edit(playerId, [](backend::Command& command) {
            command.player.main.chapter = 3;
            command.player.user_chapter.challenging = 0;
            command.Grant({{backend::kMoney, 10'000}});
        });
        Start();
    }

private:
    std::filesystem::path m_home;
    unsigned short m_port = 0;
    std::optional<app::LocalServer> m_running;
};

// `vorlek-drive --realtime`, from beside this program, fed one command at a time. Its log goes to `log`.
class DriveProgram {
public:
    DriveProgram(std::vector<std::string> arguments, const std::filesystem::path& log) {
        const std::string program = (base::ExecutableFolder() / "vorlek-drive").string();
        arguments.insert(arguments.begin(), {program, "--realtime"});
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (posix_spawn(&m_process, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) m_process = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        m_output = output[0];
        if (m_process <= 0) throw std::runtime_error("the client did not start: " + program);
    }
    ~DriveProgram() {
        if (m_process > 0) {
            kill(m_process, SIGKILL);
            waitpid(m_process, nullptr, 0);
        }
        close(m_input);
        close(m_output);
    }
    DriveProgram(const DriveProgram&) = delete;
    DriveProgram& operator=(const DriveProgram&) = delete;

    // Its answer, or a failed test and `{"ok":false}` if none comes in that time or the program is gone. A command
    // that runs frames for N seconds takes N seconds of the wall clock and somewhat more.
    base::Json Do(const std::string& command, std::chrono::seconds patience = std::chrono::seconds(300)) {
        const std::string line = command + "\n";
        if (write(m_input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            ADD_FAILURE() << "the client is gone before: " << command;
            return {{"ok", false}};
        }
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            if (const std::size_t end = m_read.find('\n'); end != std::string::npos) {
                const std::string answer = m_read.substr(0, end);
                m_read.erase(0, end + 1);
                base::Json json = base::ParseJson(answer);
                EXPECT_TRUE(json.value("ok", false)) << command << ": " << answer.substr(0, 500);
                return json;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{m_output, POLLIN, 0};
            char bytes[4096];
            const ssize_t got = left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) > 0
                                    ? read(m_output, bytes, sizeof bytes)
                                    : -1;
            if (got <= 0) {
                ADD_FAILURE() << "no answer to: " << command;
                return {{"ok", false}};
            }
            m_read.append(bytes, static_cast<std::size_t>(got));
        }
    }
    // Whether a text on the screen holds `words`.
    bool Shows(std::string_view words) { return base::Contains(Do("tree").dump(), words); }
    // `state`'s `main`: what the client shows of the player.
    base::Json Main() { return Do("state").value("main", base::Json::object()); }

    // The end of its input, as the player closes the game; answers its exit status.
    int Close() {
        close(std::exchange(m_input, -1));
        int status = 0;
        waitpid(std::exchange(m_process, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_process = -1;
    int m_input = -1, m_output = -1;
    std::string m_read;
};

// A line on loopback that passes each request on to the server at a port, and its answer back, unless the test has
// said otherwise of its command (the last step of its path).
class Line {
public:
    enum class Verdict {
        Pass,
        Refuse,   // Not passed on: the connection closes with no answer, and the server never hears of it.
        LoseReply // Passed on and carried out; the answer goes nowhere.
    };
    using Judgement = std::function<Verdict(std::string_view command)>;

    explicit Line(unsigned short port) : m_port(port) {
        m_server.OnEveryOther([this](const engine::HttpRequest& request) {
            const std::string command = request.url.substr(request.url.rfind('/') + 1);
            Verdict verdict = Verdict::Pass;
            {
                const std::scoped_lock lock(m_mutex);
                m_heard.push_back({command, std::chrono::steady_clock::now()});
                if (m_judge) verdict = m_judge(command);
            }
            if (verdict == Verdict::Refuse) return LoopbackServer::Reply{.fault = LoopbackServer::Fault::CloseSilently};
            LoopbackServer::Reply reply = Forward(m_port, request);
            if (verdict == Verdict::LoseReply) reply.fault = LoopbackServer::Fault::CloseSilently;
            return reply;
        });
        m_thread = std::thread([this] {
            while (m_serving)
                m_server.Poll(std::chrono::milliseconds(10));
        });
    }
    ~Line() {
        m_serving = false;
        m_thread.join();
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    std::string Url() const { return m_server.Url(""); }
    void Judge(Judgement judge) {
        const std::scoped_lock lock(m_mutex);
        m_judge = std::move(judge);
    }
    // Every command that came, in order.
    std::vector<std::string> Commands() {
        const std::scoped_lock lock(m_mutex);
        std::vector<std::string> commands;
        for (const Heard& heard : m_heard)
            commands.push_back(heard.command);
        return commands;
    }
    // When the last request of that command came; the clock's epoch if none has.
    std::chrono::steady_clock::time_point LastOf(std::string_view command) {
        const std::scoped_lock lock(m_mutex);
        const auto last = std::ranges::find(m_heard.rbegin(), m_heard.rend(), command, &Heard::command);
        return last == m_heard.rend() ? std::chrono::steady_clock::time_point{} : last->at;
    }

private:
    struct Heard {
        std::string command;
        std::chrono::steady_clock::time_point at;
    };

    unsigned short m_port;
    LoopbackServer m_server;
    std::mutex m_mutex;
    Judgement m_judge;
    std::vector<Heard> m_heard;
    std::atomic<bool> m_serving = true;
    std::thread m_thread;
};

} // namespace tests
