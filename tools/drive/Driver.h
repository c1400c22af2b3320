// Plays the real client as a player would, through pointer and key events. Journey tests use it directly, and
// vorlek-drive through Commands.h. It owns the client, and the local server unless the options name another.
//
// Whatever cannot be done throws std::runtime_error, saying why. Points are screen points, from the bottom left.
#pragma once

#include "app/Client.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <string_view>

namespace backend {
class Server;
struct Command;
struct Request;
} // namespace backend
namespace engine {
class Node;
}

namespace drive {

// A pointer outside the client, such as the real mouse over its window, which the driver moves instead of handing the
// client's input the events itself. Points are those of the driver.
class Hand {
public:
    virtual ~Hand() = default;
    virtual void Press(base::Vec2 point) = 0;
    virtual void MoveTo(base::Vec2 point) = 0;
    virtual void Release(base::Vec2 point) = 0;
};

struct DriverOptions {
    // Without a home it gets a temporary one, and without a server the one in this process. With a window, each frame
    // reads the window's events and is drawn there.
    app::Options client;
    // Frames take as long as they do in the game, on the device's own clock.
    bool realtime = false;
    // Stands between each launch's client and the server in this process, to spoil the line.
    std::function<std::unique_ptr<engine::Transport>(std::unique_ptr<engine::Transport> direct)> line;
    // Presses, moves and releases in the driver's place.
    std::shared_ptr<Hand> hand;
};

// A change to the player whom the server has stored; backend/Command.h has what it can do.
using PlayerEdit = std::function<void(backend::Command&)>;

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    // Where the simulated clock starts unless the options say otherwise: 2025-03-05 12:00:00 UTC.
    static constexpr std::int64_t kLaunchUtcMilliseconds = 1741176000000;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    app::Client& GetClient() { return *m_client; }
    // Null when the options name a server.
    backend::Server* GetServer() { return m_server.get(); }
    // Closes the game and starts it again with the same home, server and wall clock.
    void Relaunch();
    // Both need the server in this process. The second waits for the next login, and works on a new player too.
    void EditStoredPlayer(int playerId, const PlayerEdit& edit);
    void EditAtLogin(PlayerEdit edit);

    void Step();
    void Wait(float seconds);
    // Moves the wall clock of client and server on without running the frames between, as if the device had slept.
    void Sleep(double hours);
    // `what` completes "Timed out waiting for ...".
    void Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 30);
    void UntilForm(std::string_view name, float limitSeconds = 30);
    void UntilProcedure(std::string_view name, float limitSeconds = 30);
    static bool HasForm(std::string_view name);

    // A query is a bound field's name, a node's name, the tail of its path or the text it shows. "Row#2" is the third
    // match that is not hidden. Find answers the first match that is not hidden, or null.
    static engine::Node* Find(std::string_view query);
    static bool CanTap(std::string_view query);
    // Where a press reaches the first match that one can reach.
    static base::Vec2 PointOn(std::string_view query);

    // Each of these three takes one frame. A press first waits until what is under it would take a click, unless told
    // to press at once.
    void Press(base::Vec2 point, bool atOnce = false);
    void MoveTo(base::Vec2 point);
    void Release(base::Vec2 point);
    // These then run on until a button would accept the next tap.
    void Tap(std::string_view query);
    void Tap(base::Vec2 point);
    void Drag(base::Vec2 from, base::Vec2 to);
    // As a quick hand does: at once, whether or not what is under the pointer has settled, and with nothing run on
    // after the release. A swipe moves a few points a frame, as a real mouse reports its way.
    void QuickTap(base::Vec2 point);
    void Swipe(base::Vec2 from, base::Vec2 to);
    void Type(std::string text);
    // Seeded random taps and drags on whatever can be reached.
    void Monkey(int actions);

    void Screenshot(const std::filesystem::path& file);
    // Caught by the engine since the driver was made.
    int Exceptions() const;

private:
    void Launch();
    // Runs frames until a press at the point that `where` answers would be taken for a click, or `where` answers none.
    void UntilTakesPress(const std::function<std::optional<base::Vec2>()>& where, std::string_view what);
    [[noreturn]] void TimedOut(std::string_view what);
    backend::Server& OwnServer();
    void Overhear(const backend::Request& request);

    DriverOptions m_options;
    base::TemporaryFolder m_temporaryHome;
    base::Random m_random;
    std::int64_t m_utcMilliseconds = 0;
    int m_earlierExceptions = 0;
    std::vector<PlayerEdit> m_loginEdits;
    std::unique_ptr<backend::Server> m_server;
    std::unique_ptr<app::Client> m_client;
};

} // namespace drive
