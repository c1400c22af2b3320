// An update that brings one pack as large as the art, 8.9 MB as it is sent, in real time against a content server on
// loopback: the frames from the player's OK until the pack is in place. The frame that checks and unpacks the pack is
// the one to watch.
#include "app/Options.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/resource/ResourceList.h"
#include "startup/launch/GameEntry.h"
#include "tests/support/LoopbackServer.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;
using framework::HashCodeOf;
using framework::ResourceList;

// The served content with the art listed a second time, under a name that the packed content lacks.
class ArtAgain {
public:
    ArtAgain() {
        const std::filesystem::path served = base::ContentFolder() / "server/Default0/Android";
        ResourceList list =
            ResourceList::Parse(base::ReadFile(base::ContentFolder() / "package" / ResourceList::kLocalName).value());
        framework::PackInfo copy = *std::ranges::find(list.Packs, "art", &framework::PackInfo::Name);
        m_server.ServeFolder(base::ContentFolder() / "server");
        m_server.On(
            kFolder + (copy.Name = "art2", copy.RemoteName()),
            {.body =
                 base::ReadFile(served / std::ranges::find(list.Packs, "art", &framework::PackInfo::Name)->RemoteName())
                     .value()});
        list.Packs.push_back(copy);
        list.Version ^= 1;
        const std::string text = list.Write(), zipped = base::Compress(text);
        m_server.On(kFolder + ResourceList::RemoteName(HashCodeOf(text)), {.body = zipped});
        const auto length = [](const std::string& bytes) { return static_cast<int>(bytes.size()); };
        m_server.On(kFolder + "ResourceVersion.txt",
                    {.body = base::WriteJson({{"InternalResourceVersion", list.Version},
                                              {"VersionListLength", length(text)},
                                              {"VersionListHashCode", HashCodeOf(text)},
                                              {"VersionListZipLength", length(zipped)},
                                              {"VersionListZipHashCode", HashCodeOf(zipped)}})});
        m_serve = std::thread([this] {
            while (m_serving)
                m_server.Poll();
        });
    }
    ~ArtAgain() {
        m_serving = false;
        m_serve.join();
    }

    std::string Address() const { return m_server.Url(""); }

private:
    inline static const std::string kFolder = "/Default0/Android/";
    tests::LoopbackServer m_server;
    std::atomic<bool> m_serving = true;
    std::thread m_serve;
};

std::string Procedure() {
    return startup::GameEntry::Procedure()->CurrentProcedureName();
}

void UpdateLargePack(benchmark::State& state) {
    const ArtAgain content;
    std::vector<double> longest, took;
    for (auto _ : state) {
        const base::TemporaryFolder home;
        drive::Driver driver(
            {.client = {.home = home.Path(), .server = content.Address(), .resources = app::Resources::Updatable},
             .realtime = true});
        driver.Until([] { return drive::Driver::CanTap("m_Btn_Sure"); }, "the update's notice");

        double most = 0;
        Steady::time_point frameStart;
        base::Object meter;
        engine::Engine& engine = driver.GetClient().GetEngine();
        engine.On(engine::Phase::Network).Add({&meter, [&] { frameStart = Steady::now(); }});
        engine.On(engine::Phase::EndOfFrame)
            .Add({&meter, [&] {
                      most =
                          std::max(most, std::chrono::duration<double, std::milli>(Steady::now() - frameStart).count());
                  }});
        const Steady::time_point start = Steady::now();
        driver.Tap("m_Btn_Sure");
        driver.Until([] { return Procedure() != "ProcedureUpdateResources"; }, "the update's end", 60);
        took.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        longest.push_back(most);
    }
    std::ranges::sort(longest);
    std::ranges::sort(took);
    state.counters["longest_frame_ms"] = longest[longest.size() / 2];
    state.counters["ok_to_installed_ms"] = took[took.size() / 2];
}
BENCHMARK(UpdateLargePack)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
