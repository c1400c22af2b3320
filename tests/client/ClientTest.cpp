#include "tests/client/ClientTest.h"

#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "tools/drive/Commands.h"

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

} // namespace tests
