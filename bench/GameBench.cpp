// The whole client, drawn by the software renderer at 750 x 1334. Waits that the game prescribes pass on the simulated
// clock, so every figure is work. Memory is the process's: run one of these at a time to read it.
#include "app/LocalServer.h"
#include "backend/Command.h"
#include "backend/Server.h"
#include "base/Context.h"
#include "base/Files.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/asset/Assets.h"
#include "engine/net/Transport.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/window/Display.h"
#include "tests/client/ChatLine.h"
#include "tests/support/LoopbackServer.h"
#include "tools/drive/Game.h"
#include "tools/drive/RunBot.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <malloc.h>

namespace {

using Steady = std::chrono::steady_clock;

double ResidentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * 4096 / (1 << 20);
}

// What the allocator has handed out and not had back, large blocks included. Unlike the resident size, freed memory
// that the allocator keeps for later does not count, so this is what shows a leak.
double HeapInUseMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void Draw(drive::Driver& driver) {
    driver.GetClient().GetEngine().GetDisplay().Capture();
}

// The time that this thread has run, which unlike the wall clock leaves out what other work on the machine takes.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Draws and times every frame that the driver runs while it lives: by the wall clock, and by the time the thread ran.
class FrameMeter : public base::Object {
public:
    explicit FrameMeter(drive::Driver& driver) {
        engine::Engine& engine = driver.GetClient().GetEngine();
        engine.On(engine::Phase::Network).Add({this, [this] {
                                                   m_start = Steady::now();
                                                   m_startRun = ThreadMilliseconds();
                                               }});
        engine.On(engine::Phase::EndOfFrame)
            .Add({this, [this, &driver] {
                      Draw(driver);
                      m_milliseconds.push_back(
                          std::chrono::duration<double, std::milli>(Steady::now() - m_start).count());
                      m_run.push_back(ThreadMilliseconds() - m_startRun);
                      if (m_milliseconds.size() % 60 == 0) m_resident = std::max(m_resident, ResidentMiB());
                  }});
    }

    void Report(benchmark::State& state) {
        for (auto [times, name] : {std::pair{&m_milliseconds, ""}, std::pair{&m_run, "cpu_"}}) {
            std::ranges::sort(*times);
            state.counters[std::string(name) + "median_ms"] = (*times)[times->size() / 2];
            state.counters[std::string(name) + "p99_ms"] = (*times)[times->size() * 99 / 100];
        }
        state.counters["resident_MiB"] = m_resident;
    }

private:
    Steady::time_point m_start;
    double m_startRun = 0;
    std::vector<double> m_milliseconds, m_run;
    double m_resident = 0;
};

/// A hall with every entry, and a hero who cannot fall and can always afford to fill his bag.
void EnterLastChapter(drive::Driver& driver) {
    const config::Tables& serverTables = *driver.GetServer()->GetWorld().tables;
    const_cast<float&>(serverTables.TbBase->Get("attribute_life").FloatValue) = 1e7f;
    const_cast<float&>(serverTables.TbBase->Get("attribute_blade_attack").FloatValue) = 3000;
    drive::SetField(driver, "chapter", 12);
    drive::SetField(driver, "level", 30);
    drive::Give(driver, backend::kEnergy, 1000);
    drive::EnterHall(driver);
    const_cast<int&>(config::Tb().TbBasic->Get("battle_silver_coin_initial_value").IntValue) = 600;
}

void GameLaunch(benchmark::State& state) {
    for (auto _ : state) {
        const base::TemporaryFolder home;
        const app::LocalServer server(home.Path());
        drive::Driver driver({{.home = home.Path(), .server = server.Address()}});
        driver.UntilForm("UILoginForm");
        Draw(driver);
    }
}
BENCHMARK(GameLaunch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// Splits a step's time into the frames that lead up to a screen and the first drawing of it, which fills the texture
// cache.
class Split {
public:
    void Frames() { m_framesDone = Steady::now(); }
    void Drawn() { m_drawn = Steady::now(); }
    void Report(benchmark::State& state) const {
        state.counters["frames_ms"] = std::chrono::duration<double, std::milli>(m_framesDone - m_start).count();
        state.counters["first_draw_ms"] = std::chrono::duration<double, std::milli>(m_drawn - m_framesDone).count();
    }

private:
    Steady::time_point m_start = Steady::now(), m_framesDone, m_drawn;
};

void GameLoginToHall(benchmark::State& state) {
    drive::Driver driver;
    drive::SetField(driver, "chapter", 12);
    driver.UntilForm("UILoginForm");
    Draw(driver);
    for (auto _ : state) {
        Split split;
        drive::LogIn(driver);
        driver.UntilForm("UITopBarForm");
        split.Frames();
        Draw(driver);
        split.Drawn();
        split.Report(state);
    }
}
BENCHMARK(GameLoginToHall)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameStartToBattle(benchmark::State& state) {
    drive::Driver driver;
    EnterLastChapter(driver);
    Draw(driver);
    for (auto _ : state) {
        Split split;
        driver.Tap("m_Btn_start");
        driver.UntilForm("UIBattleForm");
        split.Frames();
        Draw(driver);
        split.Drawn();
        split.Report(state);
    }
}
BENCHMARK(GameStartToBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

// Unpacking the hall's backdrop, a full screen of pixels, as the content stores it and, for comparison, as a PNG.
void GameUnpackBackdrop(benchmark::State& state) {
    const base::Context context;
    engine::Assets::SetSource(engine::Assets::Folder((base::ContentFolder() / "editor").string()));
    const std::optional<std::string> baked = engine::Assets::Read(engine::Assets::PathOfSprite("hall_crater"));
    const engine::SpritePtr backdrop = baked ? engine::Sprite::FromImage(*baked) : nullptr;
    if (!backdrop) return state.SkipWithError("The hall's backdrop is missing");
    const std::string png = backdrop->LoadPixels().EncodePng();
    for (auto _ : state) {
        const engine::Bitmap pixels = state.range(0) ? *engine::Bitmap::Decode(png) : backdrop->LoadPixels();
        benchmark::DoNotOptimize(pixels.pixels.data());
    }
}
BENCHMARK(GameUnpackBackdrop)->ArgName("png")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void GameHallFrames(benchmark::State& state) {
    drive::Driver driver;
    EnterLastChapter(driver);
    FrameMeter meter(driver);
    for (auto _ : state)
        driver.Wait(30);
    meter.Report(state);
}
BENCHMARK(GameHallFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void GameRunFrames(benchmark::State& state) {
    drive::Driver driver;
    EnterLastChapter(driver);
    driver.Tap("m_Btn_start");
    FrameMeter meter(driver);
    for (auto _ : state)
        drive::PlayRun(driver);
    meter.Report(state);
}
BENCHMARK(GameRunFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame a second is drawn, which is enough to fill the caches that drawing fills. Each such frame also reads the
// resident size, so that a run's peak is known.
void GameFiftyRuns(benchmark::State& state) {
    drive::Driver driver;
    EnterLastChapter(driver);
    double peak = 0;
    driver.GetClient().GetEngine().On(engine::Phase::EndOfFrame).Add([&] {
        if (engine::Time::FrameCount() % 60 != 0) return;
        Draw(driver);
        peak = std::max(peak, ResidentMiB());
    });
    int run = 0;
    for (auto _ : state) {
        peak = 0;
        driver.Tap("m_Btn_start");
        drive::PlayRun(driver);
        drive::ClosePopups(driver);
        if (++run == 1 || run == 5 || run == 25 || run == 50) {
            const std::string after = "_after_" + std::to_string(run);
            state.counters["MiB" + after] = ResidentMiB();
            state.counters["heap_MiB" + after] = HeapInUseMiB();
            state.counters["peak_MiB_in_run_" + std::to_string(run)] = peak;
        }
    }
}
BENCHMARK(GameFiftyRuns)->Iterations(50)->Unit(benchmark::kMillisecond);

// What another player says: a line or two, now and then four.
void HearChat(int serial) {
    static constexpr std::string_view kWords =
        "The boss of chapter seven hits hard, so take a shield and merge early. ";
    const auto length = static_cast<std::size_t>(12 + serial * 37 % (serial % 9 == 0 ? 280 : 90));
    std::string content = std::to_string(serial) + " ";
    while (content.size() < length)
        content += kWords;
    content.resize(length);
    tests::HearChat(tests::ChatFrame(content, 900 + serial % 7, "Speaker" + std::to_string(serial % 7)));
}

// One message from the chat socket, and the frame in which it arrives, drawn, with that many messages in an open chat
// screen; each iteration adds one more, so keep the iterations few beside the count. The counters are the time without
// the drawing, and what the messages before them have added to the heap, for each.
void ChatMessage(benchmark::State& state) {
    drive::Driver driver;
    drive::EnterHall(driver);
    drive::Open(driver, "UIChatroomForm");
    driver.Wait(1);
    Draw(driver);
    const double heapBefore = HeapInUseMiB();
    const auto count = static_cast<int>(state.range(0));
    for (int serial = 0; serial < count; ++serial)
        HearChat(serial);
    driver.Wait(1);
    Draw(driver);
    state.counters["heap_bytes_per_message"] = (HeapInUseMiB() - heapBefore) * (1 << 20) / count;
    int serial = count;
    double undrawn = 0;
    for (auto _ : state) {
        const auto start = Steady::now();
        HearChat(serial++);
        driver.Step();
        undrawn += std::chrono::duration<double, std::micro>(Steady::now() - start).count();
        Draw(driver);
    }
    state.counters["undrawn_us"] = undrawn / static_cast<double>(state.iterations());
}
BENCHMARK(ChatMessage)->Arg(100)->Arg(10'000)->Iterations(40)->Unit(benchmark::kMicrosecond);

// Requests go to the server in this process, and the chat's socket over a real one to a chat server on loopback, which
// the transport serves as it is polled.
class ChatElsewhere : public engine::Transport {
public:
    ChatElsewhere(std::unique_ptr<engine::Transport> direct, tests::LoopbackServer& chat)
        : m_direct(std::move(direct)), m_sockets(engine::MakeSocketTransport()), m_chat(chat) {}

    void Start(std::shared_ptr<engine::HttpTransfer> transfer) override { m_direct->Start(std::move(transfer)); }
    void Open(std::shared_ptr<engine::SocketChannel> channel) override {
        const std::string address = m_chat.SocketUrl();
        channel->url = address.substr(0, address.size() - 1) + channel->url.substr(channel->url.find("/chat/"));
        m_sockets->Open(std::move(channel));
    }
    void Poll() override {
        m_direct->Poll();
        m_chat.Poll(std::chrono::milliseconds(0));
        m_sockets->Poll();
    }

private:
    std::unique_ptr<engine::Transport> m_direct, m_sockets;
    tests::LoopbackServer& m_chat;
};

// One message of N MiB to the open chat, over a real socket, from a chat server that does not cut its messages, and
// the frames from its sending on, drawn: the longest of them, and how far the resident size rose above where it was
// just before. The rise holds the copy of the message that the chat server in this process keeps while it sends it.
// Frames run until the chat has connected again and a second has passed, or ten seconds at most.
void ChatOversizedMessage(benchmark::State& state) {
    tests::LoopbackServer chat;
    drive::Driver driver({.line = [&chat](std::unique_ptr<engine::Transport> direct) {
        return std::make_unique<ChatElsewhere>(std::move(direct), chat);
    }});
    drive::EnterHall(driver);
    drive::Open(driver, "UIChatroomForm");
    driver.Until([&] { return chat.OpenSockets() == 1; }, "the chat's socket");
    driver.Wait(1);
    Draw(driver);
    const std::string message =
        tests::ChatFrame(std::string(static_cast<std::size_t>(state.range(0)) << 20, 'x'), 900, "Flood");
    double longest = 0, rise = 0;
    int frames = 0;
    for (auto _ : state) {
        const double before = ResidentMiB();
        const std::size_t closes = chat.CloseCodes().size();
        const auto start = Steady::now();
        chat.Broadcast(message);
        for (auto again = Steady::time_point::max();
             Steady::now() < std::min(again, start + std::chrono::seconds(10));) {
            const auto frameStart = Steady::now();
            driver.Step();
            Draw(driver);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Steady::now() - frameStart).count());
            rise = std::max(rise, ResidentMiB() - before);
            ++frames;
            if (again == Steady::time_point::max() && chat.OpenSockets() == 1 && chat.CloseCodes().size() > closes)
                again = Steady::now() + std::chrono::seconds(1);
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["resident_rise_MiB"] = rise;
    state.counters["frames"] = frames;
    state.counters["close_1009"] = static_cast<double>(std::ranges::count(chat.CloseCodes(), 1009));
}
BENCHMARK(ChatOversizedMessage)->Arg(8)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
