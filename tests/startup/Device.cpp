#include "tests/startup/Device.h"

#include "app/Wiring.h"
#include "base/Files.h"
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

namespace startup {
namespace {

std::filesystem::path ServerTree() {
    return base::ContentFolder() / "server";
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
