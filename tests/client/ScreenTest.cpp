/*
 * Brings a client to a state where single forms can be opened and inspected. The constructor waits
 * for the login form, logs in through the login manager with its own callback, and then clears
 * every form away. Open and Build put a form or a raw layout on that empty screen and let the
 * driver run before they return.
 */
#include "tests/client/ScreenTest.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Prefab.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "server/routing/MainSceneData.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/UIInitRootForm.h"
#include "tests/support/SourceTree.h"
#include "ui/form/UIRoot.h"

namespace tests {

using namespace ui::UIExtension;

drive::DriverOptions PlainLogin() {
    return {.client = {.sdk = app::Sdk::Plain}};
}

ScreenTest::ScreenTest() : ClientTest(PlainLogin()) {
    driver.UntilForm("UILoginForm");
    bool loggedIn = false;
    // Refers to locals of the constructor, so the wait below has to last until the callback has
    // run.
    const auto takeState = [&](const base::Json& reply) {
        server::Hall().Init(reply);
        loggedIn = true;
    };
    shell::CustomGameEntry::LoginManager()->Login(takeState, {});
    driver.Until([&] { return loggedIn; }, "the login");
    TolvUIInitRootForm()->OnOpenLoadingForm(false);
    CloseAllForms();
}

ui::UIBaseForm& ScreenTest::Open(ui::EUIFormId id, base::Any userData) {
    OpenUI(id, ui::FormData(std::move(userData)));
    // The form needs frames to load and pop in, so the check that it is open comes only after this
    // wait.
    driver.Wait(0.3f);
    if (!GetUI(id)) throw std::runtime_error(base::EnumName(id) + " is not open");
    return *GetUI(id);
}

void ScreenTest::CloseAllForms() {
    // Forms still loading are closed as well as the loaded ones, so that a late one does not
    // appear on the cleared screen.
    UIManager().CloseAllLoadingUIForms();
    UIManager().CloseAllLoadedUIForms();
    driver.Wait(0.1f);
}

engine::Node& ScreenTest::Build(std::string_view xml) {
    const auto prefab = engine::Prefab::Parse(xml, "test.xml", engine::LayoutLibrary::FromFolder(SourceContent()));
    engine::Node& root = *prefab->Instantiate(GetUIGroupRootTransform(ui::EUIGroupName::Dialog));
    driver.Step();
    return root;
}

} // namespace tests
