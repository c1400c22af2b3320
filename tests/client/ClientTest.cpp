/*
 * Holds the steps that tests of the whole client share: running driver scripts, reading labels and
 * toasts, and putting text behind popups. Failures in Play and TextOf surface as exceptions, while
 * the destructor makes the closing checks on the engine.
 */
#include "tests/client/ClientTest.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Prefab.h"
#include "engine/widgets/Label.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "tests/support/SourceTree.h"
#include "tools/drive/Commands.h"
#include "ui/UIExtension.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/TipForms.h"

namespace tests {

ClientTest::~ClientTest() {
    // The shutdown comes first, so that exceptions caught while the engine stops are counted too.
    // The driver is a member and still exists while this body runs.
    driver.GetClient().GetEngine().Shutdown();
    EXPECT_EQ(driver.Exceptions(), expectedExceptions);
    EXPECT_THAT(engine::Assets::Missing(), testing::IsEmpty());
}

base::Json ClientTest::Play(std::string_view script) {
    base::Json reply;
    for (const std::string& line : base::Tokens(script, "\n")) {
        if (base::Trim(line).empty()) continue;
        reply = drive::Execute(driver, line);
        // A reply without "ok" fails like one where it is false. The exception carries the script
        // line, which tells which command stopped the script. A script of blank lines returns a
        // null reply.
        if (reply["ok"] != true) throw std::runtime_error(line + ": " + base::JsonText(reply["error"]));
    }
    return reply;
}

std::string ClientTest::TextOf(std::string_view query) {
    const engine::Node* node = drive::Driver::Find(query);
    if (!node) throw std::runtime_error(std::string(query) + " is not shown");
    return base::Deref(node->GetComponentInChildren<engine::Label>()).Text();
}

std::vector<std::string> ClientTest::Toasts() {
    std::vector<std::string> texts;
    for (const framework::UIForm* form : ui::UIExtension::UIManager().GetAllLoadedUIForms())
        if (const auto* toast = dynamic_cast<ui::UITipsForm*>(form->Logic()))
            texts.push_back(toast->m_TxtM_Content->Text());
    return texts;
}

void ClientTest::WriteLinesBehind(std::string_view text) {
    std::string lines;
    // Gives 32 labels, at 40, 80 and so on down to 1280 below the top.
    for (int top = 40; top < 1300; top += 40)
        lines += base::Format(R"(<Label text="{0}" font="30" at="top 0 -{1}"/>)", text, top);
    const auto prefab = engine::Prefab::Parse("<Node fill=\"0\">" + lines + "</Node>", "lines.xml",
                                              engine::LayoutLibrary::FromFolder(SourceContent()));
    prefab->Instantiate(ui::UIExtension::GetUIGroupRootTransform(ui::EUIGroupName::Dialog));
    driver.Step();
}

} // namespace tests
