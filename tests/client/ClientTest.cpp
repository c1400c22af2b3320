#include "tests/client/ClientTest.h"

#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/widgets/Label.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "tools/drive/Commands.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/TipForms.h"

namespace tests {

ClientTest::~ClientTest() {
    driver.GetClient().GetEngine().Shutdown();
    EXPECT_EQ(driver.Exceptions(), expectedExceptions);
    EXPECT_THAT(engine::Assets::Missing(), testing::IsEmpty());
}

base::Json ClientTest::Play(std::string_view script) {
    base::Json reply;
    for (const std::string& line : base::Tokens(script, "\n")) {
        if (base::Trim(line).empty()) continue;
        reply = drive::Execute(driver, line);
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

} // namespace tests
