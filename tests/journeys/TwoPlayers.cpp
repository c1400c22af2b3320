/*
 * Runs two clients in one process against a server whose listener works on a thread of its own.
 * Whichever client is to run first becomes the current one through m_turn, and the queries then
 * answer for it. Serve and Pause start and join the listener's thread, and the fixture touches the
 * server's world directly only while that thread is not running. The constructor makes both
 * accounts before it serves, then brings each client into the hall. The destructor shuts the
 * clients down while the server still listens.
 */
#include "tests/journeys/TwoPlayers.h"

#include "backend/Server.h"
#include "backend/net/Listener.h"
#include "base/Text.h"
#include "desktop/DesktopHost.h"
#include "engine/asset/Assets.h"
#include "engine/widgets/Label.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Game.h"

namespace tests {
namespace {

// The one that a new guest is sent to.
constexpr int kArea = 2;
// The clients' clocks race ahead of a real server, so their patience is long.
constexpr float kPatienceSeconds = 120;

} // namespace

TwoPlayers::TwoPlayers()
    : m_server(std::make_unique<backend::Server>(backend::ServerOptions{
          app::RequireContent(), m_home.Path(), [] { return drive::Driver::kLaunchUtcMilliseconds; }})),
      m_listener(std::make_unique<backend::Listener>(*m_server, 0)) {
    // No listener thread runs yet, so these direct calls to the server cannot overlap with a
    // client's request.
    ann.id = CreateAccount("Ann", 9);
    bob.id = CreateAccount("Bob", 6);
    Serve();
    try {
        Enter(ann, "Ann");
        Enter(bob, "Bob");
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, and destroying a
        // std::thread that is still joinable ends the process. So the thread is joined here before
        // the exception goes on.
        m_turn.reset();
        Pause();
        throw;
    }
}

TwoPlayers::~TwoPlayers() {
    for (Seat* seat : {&bob, &ann}) {
        drive::Driver& driver = TurnOf(*seat);
        driver.GetClient().GetEngine().Shutdown();
        EXPECT_EQ(driver.Exceptions(), 0);
        EXPECT_THAT(engine::Assets::Missing(), testing::IsEmpty());
        // The turn was made from this client's context, so it ends before the driver that holds
        // the client is destroyed.
        m_turn.reset();
        seat->driver.reset();
    }
    Pause();
}

// Registers by the server's own login route, with the name as uuid, then raises the stored player
// to the given chapter and fills their purse. Must run before Serve, as it uses the world without
// pausing.
int TwoPlayers::CreateAccount(const std::string& name, int chapter) {
    const base::Json login{{"uuid", name}, {"area", kArea}};
    const base::Json reply =
        base::ParseJson(m_server->Handle({"POST", "/channels_login", base::WriteJson(login)}).body);
    backend::World& world = m_server->GetWorld();
    backend::Player player = world.LoadPlayer(reply.at("data").at("user_info").at("main").at("id")).value();
    player.main.name = name;
    player.main.chapter = chapter;
    player.main.level = 10;
    player.main.jade = 1000;
    player.main.money = 10000;
    world.SavePlayer(player);
    return player.main.id;
}

void TwoPlayers::Enter(Seat& seat, const std::string& name) {
    m_turn.reset();
    seat.driver = std::make_unique<drive::Driver>(drive::DriverOptions{
        {.server = m_listener->Address(), .simulatedUtcMilliseconds = drive::Driver::kLaunchUtcMilliseconds}});
    TurnOf(seat).Until([] { return shell::BusinessProcedureBase::Current() != nullptr; }, "the launch",
                       kPatienceSeconds);
    // The guest key is written after the launch and before the hall, so that the login uses the
    // account made under this name. The id check below fails if it led to another one.
    shell::LocalDataSaveUtil::SetData(desktop::DesktopHost::kGuestKey, name);
    Play(seat, "hall");
    if (server::Player().id != seat.id) throw std::runtime_error(name + " has logged in as somebody else");
}

// emplace ends the previous turn before it begins the new one, so two clients are never current
// together. The seat must already have its driver.
drive::Driver& TwoPlayers::TurnOf(Seat& seat) {
    m_turn.emplace(seat.driver->GetClient().GetContext());
    return *seat.driver;
}

void TwoPlayers::Play(Seat& seat, std::string_view script) {
    drive::Driver& driver = TurnOf(seat);
    const auto answered = [] {
        return shell::CustomGameEntry::Get<server::HttpRequestManager>()->CommandsInFlight() == 0;
    };
    for (const std::string& line : base::Tokens(script, "\n")) {
        if (base::Trim(line).empty()) continue;
        base::Json reply = drive::Execute(driver, line);
        if (reply["ok"] != true) throw std::runtime_error(line + ": " + base::JsonText(reply["error"]));
        // What a reply opens may send a command of its own.
        do {
            // One empty moment is not enough: after the count reaches zero the client runs another
            // quarter of a second, and if a command has gone out meanwhile, the wait starts over.
            driver.Until(answered, "the server's answer", kPatienceSeconds);
            driver.Wait(0.25f);
        } while (!answered());
    }
}

void TwoPlayers::Await(Seat& seat, std::string_view query) {
    TurnOf(seat).Until([&] { return Shows(query); }, query, kPatienceSeconds);
}

void TwoPlayers::PlayUntil(Seat& seat, std::string_view command, std::string_view query) {
    base::Json reply = drive::Execute(TurnOf(seat), command);
    if (reply["ok"] != true) throw std::runtime_error(std::string(command) + ": " + base::JsonText(reply["error"]));
    Await(seat, query);
}

void TwoPlayers::TakeAward(Seat& seat) {
    Play(seat, "until form UIAwardForm 10 \n wait 0.4 \n tap 375 1274");
}

// Assigning to a thread that is still joinable ends the process, so any earlier thread must have
// been joined by Pause.
void TwoPlayers::Serve() {
    m_thread = std::thread([this] { m_listener->Run(); });
}

// Needs a running thread, since joining one that is not joinable throws. Each Pause is therefore
// followed by a Serve before the next one.
void TwoPlayers::Pause() {
    m_listener->Stop();
    m_thread.join();
}

void TwoPlayers::DropConnections() {
    // The constructor asked for port 0, which leaves the choice to the system, so the port in use
    // is read back from the end of the address.
    const int port = base::ParseInt(base::Tokens(m_listener->Address(), ":/").back()).value();
    Pause();
    // The old listener goes before the new one is made, as both use the same port.
    m_listener.reset();
    m_listener = std::make_unique<backend::Listener>(*m_server, port);
    Serve();
}

backend::Player TwoPlayers::Stored(const Seat& seat) {
    Pause();
    // The optional is opened only after Serve, so an absent player throws with the listener
    // running again, and the destructor still has a thread to join.
    std::optional<backend::Player> player = m_server->GetWorld().LoadPlayer(seat.id);
    Serve();
    return player.value();
}

// Load, edit and save share one pause, so no request can change the player in between and then be
// overwritten.
void TwoPlayers::EditStored(const Seat& seat, const std::function<void(backend::Player&)>& edit) {
    Pause();
    backend::Player player = m_server->GetWorld().LoadPlayer(seat.id).value();
    edit(player);
    m_server->GetWorld().SavePlayer(player);
    Serve();
}

std::string TwoPlayers::TextOf(std::string_view query) {
    const engine::Node* node = drive::Driver::Find(query);
    const engine::Label* label = node ? node->GetComponentInChildren<engine::Label>() : nullptr;
    if (!label) throw std::runtime_error("There is no visible text at " + std::string(query));
    return label->Text();
}

} // namespace tests
