// The forms that a player opens are found by tapping, from the hall of a rich player: each control of the hall, and of
// each form that one or two taps open, also after a tap that unfolds a menu or turns a tab. A form that this walk does
// not reach is listed below, with the reason; a new one that nothing opens fails here, and so does one that opens with
// a blemish of those the every-form check looks for.
#include "config/content/ItemTables.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"

#include <deque>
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

using base::Vec2;
using ui::EUIFormId;

using Taps = std::vector<Vec2>;

struct EveryOpenerJourney : tests::JourneyTest {
    static std::vector<std::string> Forms() {
        std::vector<std::string> names;
        for (const drive::OpenForm& form : drive::OpenForms())
            names.push_back(form.name);
        return names;
    }

    // Closes what taps have opened over the hall, or starts again where a tap has left it.
    void BackToHall() {
        if (drive::CurrentProcedure() != "ProcedureMainScene") {
            driver.Relaunch();
            drive::EnterHall(driver);
        }
        for (int round = 0; round < 5 && Forms() != hall; ++round) {
            for (const std::string& name : Forms())
                if (std::ranges::find(hall, name) == hall.end())
                    ui::UIExtension::CloseUI(base::ParseEnum<EUIFormId>(name).value());
            driver.Wait(0.6f);
        }
    }

    // True when the taps lead where they led before.
    bool Replay(const Taps& taps, const std::string& form) {
        BackToHall();
        for (const Vec2& point : taps)
            TapAndSeeThrough(point);
        return IsOpen(form);
    }

    // The host's payment and ad dialogs are no forms of the game, so they are seen to their end.
    void TapAndSeeThrough(Vec2 point) {
        driver.Tap(point);
        driver.Wait(0.6f);
        if (drive::Driver::CanTap("Pay")) Pay();
        if (drive::Driver::CanTap("FinishAd")) WatchAd();
    }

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

    std::vector<std::string> hall;
};

TEST_F(EveryOpenerJourney, ReachesEveryFormThatATapCanOpen) {
    Edit([](backend::Command& command) {
        for (const config::ItemConfig* item : command.tables.TbItem->DataList())
            command.Grant({{item->ItemId, item->ResourceType == "resource" ? 200000 : 30}});
    });
    EnterHall(12, 30);
    hall = Forms();

    // A place is a form as some taps leave it: just opened, or with a menu unfolded or another tab chosen in it.
    struct Place {
        std::string form;
        Taps way;
    };
    constexpr std::size_t kDepth = 3;
    constexpr int kNewControlsOfAPlace = 3;
    std::map<std::string, Taps> reached;
    std::set<std::vector<std::pair<int, int>>> seen;
    std::deque<Place> waiting;
    for (const std::string& name : hall)
        reached[name] = {};
    waiting.push_back({hall.back(), {}});
    while (!waiting.empty()) {
        const auto [form, way] = waiting.front();
        waiting.pop_front();
        if (way.size() >= kDepth || !Replay(way, form)) continue;
        const std::vector<Vec2> points = drive::TappablePoints();
        std::vector<std::pair<int, int>> screen;
        for (const Vec2& point : points)
            screen.emplace_back(base::ToInt(point.x), base::ToInt(point.y));
        std::ranges::sort(screen);
        if (!seen.insert(screen).second) continue;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0 && !Replay(way, form)) break;
            TapAndSeeThrough(points[i]);
            Taps further = way;
            further.push_back(points[i]);
            bool opened = false;
            for (const std::string& name : Forms()) {
                if (reached.contains(name)) continue;
                reached[name] = further;
                waiting.push_back({name, further});
                opened = true;
                EXPECT_THAT(Blemishes(), testing::IsEmpty()) << name << " as a tap opens it";
            }
            const auto isNew = [&](const Vec2& point) {
                return std::ranges::none_of(points, [&](const Vec2& old) { return glm::distance(old, point) < 4; });
            };
            if (!opened && std::ranges::count_if(drive::TappablePoints(), isNew) >= kNewControlsOfAPlace)
                waiting.push_back({form, further});
        }
    }
    std::vector<std::string> unreached;
    for (const EUIFormId id : base::EnumValues<EUIFormId>()) {
        const std::string name = base::EnumName(id);
        if (!reached.contains(name) && !kOpenedByTheGame.contains(name) && !kFurtherIn.contains(name))
            unreached.push_back(name);
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

} // namespace
