// The forms that a player opens are found by tapping, from the hall of a rich player: each control of the hall, and of
// each form that one or two taps open, also after a tap that unfolds a menu or turns a tab. A form that this walk does
// not reach is listed below, with the reason; a new one that nothing opens fails here, and so does one that opens with
// a blemish of those the every-form check looks for. The walk goes in shards side by side; each leaves the forms it
// reached in the build's test folder, and the last test, which ctest runs after them all, looks for a form that none
// reached.
#include "tests/journeys/FormWalk.h"
#include "tools/drive/Blemishes.h"
#include "ui/UIExtension.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

// clang-format off
// The game opens these by itself: waits, dialogs, tips and rewards, unlocks and guides, and the run's forms.
const std::set<std::string> kOpenedByTheGame{
    "DialogForm", "UITipsForm", "UILoadingForm", "UILoadingOneForm", "UILoginForm", "UIGetAwardForm", "UIDropAwardForm",
    "UIDropAwardAnimationForm", "UIUpgradeForm", "UIFunctionUnlockForm", "UIPopupGiftForm", "UIGemGuideForm",
    "UISpriteGuideForm", "UIBattlePreloadContainerForm", "UIBattleResultForm", "UIPauseMenuForm",
    "UIBattleStoreDetailForm", "UIBattleTransformForm", "UIGuideChooseCardForm", "UIGuideBattleStoreForm",
    "UIBattleLotteryForm", "UIBattleStoreBagForm", "UIBattleStoreBag2Form", "UIRebirthForm", "UICheckPayResultForm"};
// These lie further in: past three taps, behind a row of a list, after a tap that changes what the player has, or in a
// club. The journeys of their screens tap their way there.
const std::set<std::string> kFurtherIn{
    "UIMainForm", "UIShopForm", "UIRunesForm", "UITalentForm", "UIMailDetailForm", "UIGemComposeForm",
    "UIEquipmentCompareForm", "UIEquipmentDetailForm", "UIEquipmentDecomposeForm", "UIBatchDecomposeForm",
    "UIBladeSkinForm", "UIRankAwardForm", "UIPermitPurchaseLevelForm", "UIAdviceDetailForm", "UIAllianceSearchForm",
    "UIAllianceBaseForm", "UIAllianceCreateForm", "UIAllianceDonateForm", "UIAllianceSettingForm",
    "UIAllianceTechnologyForm", "UIAllianceBossForm", "UIAllianceBossTaskForm", "UIAllianceStoreForm"};
// clang-format on

// Where shard k leaves the forms it reached: beside ctest's own files of the build that the test program is part of.
std::filesystem::path ReachedFile(int shard) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return build / "Testing" / "walks" / ("every-opener-" + std::to_string(shard) + ".txt");
}

// The first line names the shard and how many there are, so that a file of a walk cut otherwise is not taken.
std::string Heading(int shard) {
    return "shard " + std::to_string(shard) + " of " + std::to_string(tests::FormWalk::kShards);
}

struct EveryOpenerJourney : tests::FormWalk {
    // Things that are still popping in get a moment to reach their size. The mail list cuts its previews short on
    // purpose; the rest of it is looked at as any form is.
    std::vector<std::string> Blemishes() {
        const auto found = [] {
            std::vector<std::string> blemishes = drive::Blemishes();
            std::erase_if(blemishes, [](const std::string& blemish) {
                return blemish.find("/UIMailForm/") != std::string::npos &&
                       blemish.find("/content is cut short: ") != std::string::npos;
            });
            return blemishes;
        };
        for (int look = 0; look < 4 && !found().empty(); ++look)
            driver.Wait(0.25f);
        return found();
    }
};

TEST_P(EveryOpenerJourney, ReachesEveryFormThatATapCanOpen) {
    const std::filesystem::path file = ReachedFile(GetParam());
    std::filesystem::create_directories(file.parent_path());
    // A shard that ends before it has walked leaves no file, rather than the one of a walk before.
    std::filesystem::remove(file);
    EnterRichHall();
    const std::map<std::string, Taps> reached = Walk([this](base::Vec2 point) { TapAndSeeThrough(point); },
                                                     [this](const std::string& form) {
                                                         EXPECT_THAT(Blemishes(), testing::IsEmpty())
                                                             << form << " as a tap opens it";
                                                     });
    std::ofstream out(file.string() + ".part");
    out << Heading(GetParam()) << "\n";
    for (const auto& [form, taps] : reached)
        out << form << "\n";
    out.close();
    ASSERT_TRUE(out) << "cannot write " << file;
    std::filesystem::rename(file.string() + ".part", file);
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryOpenerJourney, testing::Range(0, tests::FormWalk::kShards));

// The forms that the shards reached together, each shard's file taken once: a later run of this test needs the
// shards to walk again.
TEST(EveryOpenerWalk, LeavesNoFormUnreached) {
    std::set<std::string> reached;
    for (int shard = 0; shard < tests::FormWalk::kShards; ++shard) {
        const std::filesystem::path file = ReachedFile(shard);
        std::ifstream in(file);
        std::string line;
        if (!std::getline(in, line) || line != Heading(shard)) {
            ADD_FAILURE() << "no forms of " << Heading(shard) << " in " << file
                          << ": the shards of EveryOpenerJourney run first, and each leaves them";
            continue;
        }
        while (std::getline(in, line))
            reached.insert(line);
        in.close();
        std::filesystem::remove(file);
    }
    std::vector<std::string> unreached;
    for (const ui::EUIFormId id : base::EnumValues<ui::EUIFormId>()) {
        const std::string name = base::EnumName(id);
        if (!reached.contains(name) && !kOpenedByTheGame.contains(name) && !kFurtherIn.contains(name))
            unreached.push_back(name);
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

} // namespace
