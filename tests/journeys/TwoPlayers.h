// A fixture with two whole clients, Ann and Bob, on one local server that they reach over loopback sockets. They take
// turns: a client runs only while it is the one that plays, and queries ask the one that played last.
#pragma once

#include "backend/Command.h"
#include "base/Context.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace backend {
class Listener;
}

namespace tests {

class TwoPlayers : public ::testing::Test {
protected:
    struct Seat {
        int id = 0;
        std::unique_ptr<drive::Driver> driver;
    };

    // Both stand in the hall, with every social feature open and money to spend.
    TwoPlayers();
    ~TwoPlayers() override;

    // Runs commands of docs/driver.md, one a line, and lets the server answer after each. Throws at the first failure.
    void Play(Seat& seat, std::string_view script);
    // Runs that client until it shows such a node or text.
    void Await(Seat& seat, std::string_view query);
    // Runs one command, then that client until it shows such a node or text, without waiting for the server's answers
    // first: a toast that comes with an answer is gone within a second, while the answers that follow may take longer.
    void PlayUntil(Seat& seat, std::string_view command, std::string_view query);
    void TakeAward(Seat& seat);
    // Cuts every connection, and listens again at the same address.
    void DropConnections();

    backend::Player Stored(const Seat& seat);
    // Changes what the server holds of that player, as their own commands would.
    void EditStored(const Seat& seat, const std::function<void(backend::Player&)>& edit);
    static bool Shows(std::string_view query) { return drive::Driver::Find(query) != nullptr; }
    static std::string TextOf(std::string_view query);

    Seat ann, bob;

private:
    int CreateAccount(const std::string& name, int chapter);
    void Enter(Seat& seat, const std::string& name);
    drive::Driver& TurnOf(Seat& seat);
    void Serve();
    void Pause();

    base::TemporaryFolder m_home;
    std::unique_ptr<backend::Server> m_server;
    std::unique_ptr<backend::Listener> m_listener;
    std::thread m_thread;
    std::optional<base::Context::Use> m_turn;
};

} // namespace tests
