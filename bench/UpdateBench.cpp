// An update that brings one pack as large as the art, 8.9 MB as it is sent, or the layouts again, in real time against
// a content server on loopback: the frames from the player's OK until the pack is in place. The frame that checks and
// unpacks the pack is the one to watch, and for the layouts the frames that build them.
#include "app/Options.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/PackCheck.h"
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

// The served content with one pack listed a second time, under a name that the packed content lacks.
class PackAgain {
public:
    explicit PackAgain(const std::string& name) {
        const std::filesystem::path served = base::ContentFolder() / "server/Default0/Android";
        ResourceList list =
            ResourceList::Parse(base::ReadFile(base::ContentFolder() / "package" / ResourceList::kLocalName).value());
        framework::PackInfo copy = *std::ranges::find(list.Packs, name, &framework::PackInfo::Name);
        m_server.ServeFolder(base::ContentFolder() / "server");
        m_server.On(kFolder + (copy.Name = name + "2", copy.RemoteName()),
                    {.body = base::ReadFile(
                                 served / std::ranges::find(list.Packs, name, &framework::PackInfo::Name)->RemoteName())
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
    ~PackAgain() {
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

void UpdatePackAgain(benchmark::State& state, const std::string& name) {
    const PackAgain content(name);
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
void UpdateLargePack(benchmark::State& state) {
    UpdatePackAgain(state, "art");
}
BENCHMARK(UpdateLargePack)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// Each of its 244 layouts is built on the main thread before the pack is installed.
void UpdateLayoutsPack(benchmark::State& state) {
    UpdatePackAgain(state, "layouts");
}
BENCHMARK(UpdateLayoutsPack)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The steps that build a pack's layouts before it is installed, one a frame: those of the layouts pack as it ships, or
// of 64 layouts as large as a layout may be, each 1,000 elements with an attribute of a class beside its own.
void BuildPackLayouts(benchmark::State& state) {
    drive::Driver driver;
    const base::TemporaryFolder folder;
    std::filesystem::path pack = folder.Path() / "pack";
    if (state.range(0) == 0) {
        const ResourceList list =
            ResourceList::Parse(base::ReadFile(base::ContentFolder() / "package" / ResourceList::kLocalName).value());
        pack = base::ContentFolder() / "package" /
               std::ranges::find(list.Packs, "layouts", &framework::PackInfo::Name)->LocalName();
    } else {
        std::string layout = "<Node>";
        for (int node = 1; node < 1000; ++node)
            layout += R"(<Node class="Label" text="A row of the list" font="30" color="#FFFFFF"/>)";
        framework::Archive files;
        for (int each = 0; each < 64; ++each)
            files[fmt::format("UI/Large{}.prefab", each)] = layout + "</Node>";
        base::WriteFile(pack, framework::WriteArchive(files));
    }
    std::vector<double> longest;
    int steps = 0;
    for (auto _ : state) {
        framework::PackBuild build(framework::PackCheck::Current(), pack);
        double most = 0;
        for (bool done = false; !done;) {
            const Steady::time_point start = Steady::now();
            done = build.Step();
            most = std::max(most, std::chrono::duration<double, std::milli>(Steady::now() - start).count());
            ++steps;
        }
        longest.push_back(most);
    }
    std::ranges::sort(longest);
    state.counters["longest_step_ms"] = longest[longest.size() / 2];
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(longest.size());
}
BENCHMARK(BuildPackLayouts)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
