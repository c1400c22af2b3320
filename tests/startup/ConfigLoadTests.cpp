#include "config/loading/ConfigComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/update/TableConfigComponent.h"
#include "tests/startup/Device.h"

namespace startup {
namespace {

TEST(ConfigLoad, AFailureIsCalledBackWithItsReasonAndKeepsTheTables) {
    Device device;
    device.Launch(kPackage);
    ASSERT_TRUE(device.RunUntilPlaying());
    const auto before = GameEntry::Config()->Tables;
    std::vector<std::pair<bool, std::string>> reports;
    const auto load = [&] {
        const std::size_t earlier = reports.size();
        GameEntry::Config()->LoadAllUserConfig(
            [&](bool result, const std::string& message) { reports.emplace_back(result, message); });
        device.RunUntil([&] { return reports.size() > earlier; });
        device.Step(5);
    };

    // The list now says that a downloaded copy is the current one, but there is none.
    const auto entry = GameEntryMain::TableConfig()->FindConfigInfoByName("tolv_tbitem.bytes");
    entry->IsLoadReadOnly = false;
    load();
    EXPECT_EQ(GameEntry::Config()->Tables, before);

    entry->IsLoadReadOnly = true;
    load();
    EXPECT_NE(GameEntry::Config()->Tables, before);
    EXPECT_THAT(reports,
                testing::ElementsAre(testing::Pair(false, testing::HasSubstr("TableConfig/Datas/tolv_tbitem.bytes")),
                                     testing::Pair(true, "")));
}

} // namespace
} // namespace startup
