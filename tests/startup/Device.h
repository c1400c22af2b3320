// One run of the client from its launch to the game's first procedure, over the packed content. The game is a stand-in
// that only loads the tables, so that a test sees the launch alone.
#pragma once

#include "framework/Framework.h"
#include "framework/resource/Archive.h"
#include "framework/resource/ResourceList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace startup {

inline constexpr framework::FrameworkOptions kPackage{};
inline constexpr framework::FrameworkOptions kUpdatable{.resourceMode = framework::ResourceMode::Updatable};

// A real HTTP server on loopback that offers the packed content, or what a test has put in its place.
class ContentServer : public tests::LoopbackServer {
public:
    ContentServer();

    static std::string Address(const std::string& file) { return "/Default0/Android/" + file; }
    // As the pack tool wrote it.
    static std::string Original(const std::string& file);
    void Offer(const std::string& file, std::string body) { On(Address(file), Reply{.body = std::move(body)}); }
    // The resource list that ships with the program.
    static framework::ResourceList ShippedResources();
    // Adds to `list` a pack named so that holds `files`, listed with the length and hash code of what is offered: the
    // pack zipped, or `served` in its place. Answers what is offered, at PackAddress(list.Packs.back()).
    std::string OfferPack(framework::ResourceList& list, const std::string& name, const framework::Archive& files,
                          std::optional<std::string> served = {});
    static std::string PackAddress(const framework::PackInfo& pack);
    // Offers `list` as the latest resource list, zipped or as `served`, with a version file that names it. Answers the
    // list's address.
    std::string OfferResources(const framework::ResourceList& list, std::optional<std::string> served = {});
};

// While one lives, no file can be made in `folder`, as on a disk with no room left for a new one: opening a file there
// to write fails with ENOSPC. It stands in the C library's way for this program's own streams.
class NoRoomForFiles {
public:
    explicit NoRoomForFiles(const std::filesystem::path& folder);
    ~NoRoomForFiles();
    NoRoomForFiles(const NoRoomForFiles&) = delete;
    NoRoomForFiles& operator=(const NoRoomForFiles&) = delete;
};

class Device : public tests::EngineTest {
public:
    static constexpr int kPatienceFrames = 5000;

    // With `earlier`, it starts from what that run has on disk at this moment, as if that had been killed.
    explicit Device(ContentServer* server = nullptr, const Device* earlier = nullptr);

    void Launch(framework::FrameworkOptions options);
    // False if the condition does not come to hold.
    bool RunUntil(const std::function<bool()>& condition);
    bool RunUntilLogged(std::string_view text);
    // Until the first game procedure has the tables.
    bool RunUntilPlaying();
    // Answers the boot dialog's message.
    std::string RunUntilDialog();
    void TapDialog(std::string_view button);
    std::string Procedure() const;

    using EngineTest::engine, EngineTest::expectedExceptions, EngineTest::home, EngineTest::Logged,
        EngineTest::logLines, EngineTest::Run, EngineTest::SaveScreenshot, EngineTest::Step, EngineTest::Tap;

private:
    void TestBody() override {}

    ContentServer* m_server;
};

} // namespace startup
