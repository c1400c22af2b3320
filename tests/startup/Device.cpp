#include "tests/startup/Device.h"

#include "app/Wiring.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "config/loading/ConfigComponent.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/Label.h"
#include "startup/launch/Assembly.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/Launch.h"
#include "startup/launch/LaunchOptions.h"
#include "startup/launch/UIDialogForm.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/util/FolderUtils.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace startup {
namespace {

std::mutex fullFolderMutex;
std::string fullFolder; // Where NoRoomForFiles holds, if anywhere.

bool IsFull(const char* path) {
    const std::lock_guard lock(fullFolderMutex);
    return !fullFolder.empty() && std::string_view(path).starts_with(fullFolder);
}

std::filesystem::path ServerTree() {
    return base::ContentFolder() / "server";
}

int Length(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

class ProcedurePreload : public ProcedureBase {
    void OnEnter(ProcedureFsm& procedureOwner) override {
        ProcedureBase::OnEnter(procedureOwner);
        GameEntry::Config()->LoadAllUserConfig(
            [](bool result, const std::string& message) { EXPECT_TRUE(result) << message; });
    }
};

UIDialogForm& Dialog() {
    return *UIInitRootForm::Instance()->UIDialogForm;
}

} // namespace

ContentServer::ContentServer() {
    ServeFolder(ServerTree());
}

std::string ContentServer::Original(const std::string& file) {
    return base::ReadFile(ServerTree().string() + Address(file)).value();
}

framework::ResourceList ContentServer::ShippedResources() {
    return framework::ResourceList::Parse(
        base::ReadFile(base::ContentFolder() / "package" / framework::ResourceList::kLocalName).value());
}

std::string ContentServer::OfferPack(framework::ResourceList& list, const std::string& name,
                                     const framework::Archive& files, std::optional<std::string> served) {
    const std::string pack = framework::WriteArchive(files);
    std::string offered = served.value_or(base::Compress(pack));
    list.Packs.push_back({name, "BaseAssets", Length(pack), framework::HashCodeOf(pack), Length(offered),
                          framework::HashCodeOf(offered)});
    On(PackAddress(list.Packs.back()), Reply{.body = offered});
    return offered;
}

std::string ContentServer::PackAddress(const framework::PackInfo& pack) {
    return Address(base::Replace(pack.RemoteName(), "../", ""));
}

std::string ContentServer::OfferResources(const framework::ResourceList& list, std::optional<std::string> served) {
    const std::string text = list.Write();
    const std::string zipped = served.value_or(base::Compress(text));
    const std::string file = list.RemoteName(framework::HashCodeOf(text));
    Offer(file, zipped);
    Offer("ResourceVersion.txt", base::WriteJson({{"InternalResourceVersion", list.Version},
                                                  {"VersionListLength", Length(text)},
                                                  {"VersionListHashCode", framework::HashCodeOf(text)},
                                                  {"VersionListZipLength", Length(zipped)},
                                                  {"VersionListZipHashCode", framework::HashCodeOf(zipped)}}));
    return Address(file);
}

NoRoomForFiles::NoRoomForFiles(const std::filesystem::path& folder) {
    const std::lock_guard lock(fullFolderMutex);
    fullFolder = (folder / "").string();
}

NoRoomForFiles::~NoRoomForFiles() {
    const std::lock_guard lock(fullFolderMutex);
    fullFolder.clear();
}

Device::Device(ContentServer* server, const Device* earlier) : m_server(server) {
    if (earlier) FolderUtils::CopyFolder(earlier->home.Path(), home.Path());
    if (server) LaunchOptions::Current().contentServer = server->Url();

    app::RegisterGame();
    Assembly& game = Assemblies::Define("HotfixBusiness");
    game.Types.clear();
    game.AddProcedures<ProcedurePreload>("HotfixBusiness.Procedure");
}

void Device::Launch(framework::FrameworkOptions options) {
    startup::Launch(options);
}

bool Device::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < kPatienceFrames && !condition(); ++frame) {
        if (m_server) m_server->Poll();
        Step();
    }
    return condition();
}

bool Device::RunUntilLogged(std::string_view text) {
    return RunUntil([&] { return Logged(text); });
}

bool Device::RunUntilPlaying() {
    return RunUntil([&] { return Procedure() == "ProcedurePreload" && GameEntry::Config()->Tables; });
}

std::string Device::RunUntilDialog() {
    return RunUntil([] { return Dialog().GetNode()->ActiveSelf(); }) ? Dialog().m_TxtM_Content->Text() : "";
}

void Device::TapDialog(std::string_view button) {
    Step();
    Tap(engine::FindBoundNode(*Dialog().GetNode(), button));
    Step(2);
}

std::string Device::Procedure() const {
    return GameEntry::Procedure()->CurrentProcedureName();
}

} // namespace startup

// The streams of the C++ library open their files through this.
extern "C" FILE* fopen64(const char* path, const char* mode) {
    static const auto next = reinterpret_cast<FILE* (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "fopen64"));
    if (std::strpbrk(mode, "wa") && startup::IsFull(path)) {
        errno = ENOSPC;
        return nullptr;
    }
    return next(path, mode);
}
