/*
 * Runs a client frame by frame and feeds it input, either directly or through a Hand. Step is the
 * heart of it: waits and gestures are all made of Steps, so their limits count frames of 1/60
 * second and not time on the wall. Step also hands the client's clock to the server in this
 * process, which keeps the two in agreement. Launch builds the client over that server, and
 * Relaunch replaces the client alone, while the server and the count of exceptions carry on.
 */
#include "tools/drive/Driver.h"

#include "backend/Command.h"
#include "backend/Server.h"
#include "base/Files.h"
#include "base/Guard.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/net/InProcessTransport.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "tools/drive/ServerTransport.h"
#include "tools/drive/Sight.h"

#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace drive {

using base::Vec2;
using engine::Node;

namespace {

// A little more than a button's cool-down.
constexpr float kSettleSeconds = 0.6f;
// Longer than any form refuses a tap: a screen that ends a run waits a second from when it begins to open. A form that
// comes up under the finger meanwhile gets as long again.
constexpr float kPatienceSeconds = 3;
// At 60 frames a second the way takes 0.2 seconds.
constexpr int kDragFrames = 12;
// How far a swipe moves in a frame: a mouse reports its way in steps about this long.
constexpr float kSwipeStep = 5;

// "Row#2" drops hidden matches and then takes index 2, counted from 0; an index out of range gives
// nothing. Without a number after the mark, the whole query is matched and hidden nodes stay in,
// so that PointOn can say what is wrong with them.
std::vector<Node*> Candidates(std::string_view query) {
    const std::size_t mark = query.rfind('#');
    const std::optional<int> index =
        mark == std::string_view::npos ? std::nullopt : base::ParseInt(query.substr(mark + 1));
    if (!index) return NodesMatching(query);
    std::vector<Node*> matches = NodesMatching(query.substr(0, mark));
    std::erase_if(matches, [](const Node* node) { return !node->ActiveInHierarchy(); });
    if (*index < 0 || *index >= std::ssize(matches)) return {};
    return {matches[*index]};
}

std::optional<Vec2> FirstReachable(const std::vector<Node*>& nodes) {
    for (Node* node : nodes)
        if (const Reach reach = ReachOf(*node); reach.point) return reach.point;
    return std::nullopt;
}

// A press there now would be taken for a click by what it reaches.
bool TakesPressAt(Vec2 point) {
    return engine::Input::TakesPressFrom(ControlAt(point), engine::Time::UnscaledNow());
}

} // namespace

// The seed is read from m_options because the argument has been moved from by then; this relies on
// m_options being declared before m_random.
Driver::Driver(DriverOptions options) : m_options(std::move(options)), m_random(m_options.client.seed) {
    app::Options& client = m_options.client;
    if (client.home.empty()) client.home = m_temporaryHome.Path();
    // What the game's sounds cost shows only where they are mixed.
    client.silentSound = true;
    if (client.server.empty()) {
        if (!m_options.realtime && !client.simulatedUtcMilliseconds)
            client.simulatedUtcMilliseconds = kLaunchUtcMilliseconds;
        client.server = kInProcessAddress;
        // Set before the server is made, since the server's clock reads this member through the
        // callback below.
        m_utcMilliseconds = client.simulatedUtcMilliseconds.value_or(std::time(nullptr) * 1000);
        m_server = std::make_unique<backend::Server>(backend::ServerOptions{
            app::RequireContent(), client.home, [this] { return m_utcMilliseconds; }, client.seed});
    }
    Launch();
}

// Defined here because the header only declares backend::Server, and unique_ptr needs the whole
// type to delete it. Members go in reverse order, so the client goes before the server it is
// connected to.
Driver::~Driver() = default;

void Driver::Launch() {
    const auto overhear = [this](const backend::Request& request) { Overhear(request); };
    std::unique_ptr<engine::Transport> transport = m_server ? ConnectTo(*m_server, overhear) : nullptr;
    // Also called when the options name a server, and then it is given null.
    if (m_options.line) transport = m_options.line(std::move(transport));
    m_client = std::make_unique<app::Client>(m_options.client, std::move(transport));
    m_utcMilliseconds = engine::Time::UtcMilliseconds();
}

void Driver::Relaunch() {
    // Without this the new client would start at the old launch time, behind what the server has
    // already seen.
    if (m_options.client.simulatedUtcMilliseconds)
        m_options.client.simulatedUtcMilliseconds = engine::Time::UtcMilliseconds();
    m_client->GetEngine().Shutdown();
    // Read after Shutdown, so that what is caught while closing counts too.
    m_earlierExceptions = Exceptions();
    // Destroyed first, because the assignment in Launch would otherwise build the new client while
    // the old one still lived.
    m_client.reset();
    Launch();
}

backend::Server& Driver::OwnServer() {
    if (!m_server) throw std::runtime_error("Only the server in this process lets its players be edited");
    return *m_server;
}

void Driver::EditStoredPlayer(int playerId, const PlayerEdit& edit) {
    backend::World& world = OwnServer().GetWorld();
    backend::Player player = world.LoadPlayer(playerId).value();
    backend::Command command(world, player);
    // If the edit throws, SavePlayer is not reached and the stored player stays as it was.
    edit(command);
    world.SavePlayer(player);
}

void Driver::EditAtLogin(PlayerEdit edit) {
    // Called only for its exception: without a server here the edit would wait for ever.
    OwnServer();
    m_loginEdits.push_back(std::move(edit));
}

// Logging in once ahead of the client makes the player, if need be, and tells who it is.
void Driver::Overhear(const backend::Request& request) {
    if (m_loginEdits.empty() || !request.target.ends_with("/channels_login")) return;
    const base::Json reply = base::ParseJson(m_server->Handle(request).body);
    // The list is emptied before the edits run, so each is applied at one login only, in the order
    // they were added.
    for (const PlayerEdit& edit : std::exchange(m_loginEdits, {}))
        EditStoredPlayer(reply.at("data").at("user_info").at("main").at("id"), edit);
}

int Driver::Exceptions() const {
    return m_earlierExceptions + base::CaughtExceptionCount();
}

void Driver::Step() {
    using Steady = std::chrono::steady_clock;
    // Taken before the frame's work, so the sleep fills only what is left: in real time, a frame
    // that took 5 ms sleeps for about 11.7 more.
    const auto start = Steady::now();
    // Comes before the engine's step, so that requests sent in this frame meet a server with the
    // client's time.
    m_utcMilliseconds = engine::Time::UtcMilliseconds();
    engine::Engine& engine = m_client->GetEngine();
    // Both do nothing without a window.
    engine.GetDisplay().PollEvents(engine.GetInput());
    engine.Step(kFrame);
    engine.GetDisplay().Present();
    // A real server needs real time to answer in, however fast the frames could go.
    if (m_options.realtime)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame));
    else if (!m_server)
        std::this_thread::sleep_until(start + std::chrono::milliseconds(1));
}

void Driver::Wait(float seconds) {
    // 0.6 seconds are 36 frames; less than half a frame rounds to none.
    for (int frames = base::RoundToInt(seconds / kFrame); frames > 0; --frames)
        Step();
}

void Driver::Sleep(double hours) {
    if (!m_server || m_options.realtime) throw std::runtime_error("Only the simulated clock can be moved");
    m_client->GetEngine().GetClock().SkipWallClock(std::llround(hours * 60 * 60 * 1000));
    // The server's time changes only in Step, so it needs these frames to learn of the jump.
    Wait(kSettleSeconds);
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (int frames = base::RoundToInt(limitSeconds / kFrame); !condition(); --frames) {
        if (frames <= 0) TimedOut(what);
        Step();
    }
}

void Driver::TimedOut(std::string_view what) {
    std::vector<std::string> forms;
    for (const OpenForm& form : OpenForms())
        forms.push_back(form.name);
    throw std::runtime_error(fmt::format("Timed out waiting for {}; the procedure is {} and the forms are [{}]", what,
                                         CurrentProcedure(), base::Join(forms, ", ")));
}

void Driver::UntilTakesPress(const std::function<std::optional<Vec2>()>& where, std::string_view what) {
    const int patience = base::RoundToInt(kPatienceSeconds / kFrame);
    // Only compared, never followed, as the node may be gone a frame later.
    const Node* under = nullptr;
    // However many forms come and go, a minute is enough.
    for (int frames = patience, left = 20 * patience;; --frames, --left) {
        // Asked anew each frame, because what is waited for may move or vanish.
        const std::optional<Vec2> point = where();
        if (!point || TakesPressAt(*point)) return;
        if (const Node* now = ControlAt(*point); now != under) {
            under = now;
            // Something else under the point starts the 180 frames again; `left` is never reset,
            // so the wait still ends.
            frames = patience;
        }
        if (frames <= 0 || left <= 0) TimedOut(what);
        Step();
    }
}

void Driver::UntilForm(std::string_view name, float limitSeconds) {
    Until([&] { return HasForm(name); }, name, limitSeconds);
}

void Driver::UntilProcedure(std::string_view name, float limitSeconds) {
    Until([&] { return CurrentProcedure() == name; }, name, limitSeconds);
}

bool Driver::HasForm(std::string_view name) {
    return std::ranges::any_of(OpenForms(), [&](const OpenForm& form) { return form.name == name; });
}

Node* Driver::Find(std::string_view query) {
    for (Node* node : Candidates(query))
        if (node->ActiveInHierarchy()) return node;
    return nullptr;
}

bool Driver::CanTap(std::string_view query) {
    return FirstReachable(Candidates(query)).has_value();
}

Vec2 Driver::PointOn(std::string_view query) {
    const std::vector<Node*> candidates = Candidates(query);
    if (candidates.empty()) throw std::runtime_error(fmt::format("There is no node {}", query));
    if (const std::optional<Vec2> point = FirstReachable(candidates)) return *point;
    // The error is about a match that is not hidden if there is one, since that is more likely the
    // one meant.
    Node* likeliest = Find(query) ? Find(query) : candidates.front();
    throw std::runtime_error(fmt::format("{} is {}", likeliest->Path(), ReachOf(*likeliest).obstacle));
}

void Driver::Press(Vec2 point, bool atOnce) {
    // A player presses what has been in sight for a moment; a click on what has only just appeared is not taken.
    if (!atOnce) UntilTakesPress([&] { return point; }, "what is under the finger to settle");
    m_options.hand ? m_options.hand->Press(point) : m_client->GetEngine().GetInput().Press(point);
    Step();
}

void Driver::MoveTo(Vec2 point) {
    m_options.hand ? m_options.hand->MoveTo(point) : m_client->GetEngine().GetInput().Move(point);
    Step();
}

void Driver::Release(Vec2 point) {
    if (m_options.hand) {
        m_options.hand->Release(point);
    } else {
        engine::InputRouter& input = m_client->GetEngine().GetInput();
        input.Release(point);
        input.Leave(); // Like a finger, so that nothing stays highlighted.
    }
    Step();
}

void Driver::Tap(std::string_view query) {
    // What has only just come up may still be growing into its place.
    UntilTakesPress([&] { return FirstReachable(Candidates(query)); }, "what is to be tapped to settle");
    // If nothing could be reached, the wait above ended at once, and PointOn now throws the
    // reason.
    Tap(PointOn(query));
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release(point);
    Wait(kSettleSeconds);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Starts at 1, as the press was already at `from`, and ends exactly on `to`, so the pointer is
    // there a frame before the release.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        MoveTo(base::Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release(to);
    Wait(kSettleSeconds);
}

void Driver::QuickTap(Vec2 point) {
    Press(point, true);
    Release(point);
}

void Driver::Swipe(Vec2 from, Vec2 to) {
    Press(from, true);
    // 23 points make 5 steps of 4.6 each. Even a swipe that goes nowhere gets one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / kSwipeStep)));
    for (int step = 1; step <= steps; ++step)
        MoveTo(base::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release(to);
}

void Driver::Type(std::string text) {
    if (!engine::Input::Focus()) throw std::runtime_error("No field has the focus");
    m_client->GetEngine().GetInput().Type(std::move(text));
    Step();
}

void Driver::Monkey(int actions) {
    const auto anywhere = [&] { return engine::Screen::Size() * Vec2{m_random.Value(), m_random.Value()}; };
    for (; actions > 0; --actions) {
        // Looked up for each action, as the last one may have changed the screen.
        const std::vector<Vec2> points = TappablePoints();
        // One time in ten it ignores what can be tapped and picks any point on the screen.
        const Vec2 point = points.empty() || m_random.Value() < 0.1f
                               ? anywhere()
                               : points[m_random.Range(0, static_cast<int>(points.size()))];
        // One action in five is a drag, which waits for the screen to settle in Drag itself.
        if (m_random.Value() < 0.2f) {
            Drag(point, anywhere());
            continue;
        }
        // Often too impatient to wait for what it has opened.
        Press(point);
        Release(point);
        Wait(m_random.Range(0.0f, kSettleSeconds));
    }
}

void Driver::Screenshot(const std::filesystem::path& file) {
    base::WriteFile(std::filesystem::absolute(file), m_client->GetEngine().GetDisplay().Capture().EncodePng());
}

} // namespace drive
