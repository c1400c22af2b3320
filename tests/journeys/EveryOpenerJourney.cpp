// The forms that a player opens are found by tapping, from the hall of a rich player: each control of the hall, and of
// each form that one or two taps open, also after a tap that unfolds a menu or turns a tab. A form that this walk does
// not reach is listed below, with the reason; a new one that nothing opens fails here, and so does one that opens with
// a blemish of those the every-form check looks for.
#include "tests/journeys/FormWalk.h"
#include "tools/drive/Blemishes.h"
#include "ui/UIExtension.h"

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

TEST_F(EveryOpenerJourney, ReachesEveryFormThatATapCanOpen) {
    EnterRichHall();
    const std::map<std::string, Taps> reached = Walk([this](base::Vec2 point) { TapAndSeeThrough(point); },
                                                     [this](const std::string& form) {
                                                         EXPECT_THAT(Blemishes(), testing::IsEmpty())
                                                             << form << " as a tap opens it";
                                                     });
    std::vector<std::string> unreached;
    for (const ui::EUIFormId id : base::EnumValues<ui::EUIFormId>()) {
        const std::string name = base::EnumName(id);
        if (!reached.contains(name) && !kOpenedByTheGame.contains(name) && !kFurtherIn.contains(name))
            unreached.push_back(name);
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

} // namespace
