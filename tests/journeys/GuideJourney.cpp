// What comes by itself after the tutorial: the popups, the unlock banners and the guides. They come one at a time, the
// popups only in the hall, and each guide's hand points at something that the player can see and tap, through to a
// last step that succeeds.
#include "backend/Command.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "framework/ui/UIForm.h"
#include "screens/character/guides/GuideForm.h"
#include "screens/hall/FeatureForms.h"
#include "server/reddot/FunctionShowManager.h"
#include "shell/data/DataUtil.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/widgets/FunctionShowButton.h"
#include "ui/widgets/RedDotItem.h"

#include <filesystem>

namespace {

using base::Rect, base::Vec2;
using drive::Driver;
using engine::Node, engine::Screen;
using testing::IsEmpty;
using ui::EUIFormId, ui::EUIGroupName;

constexpr int kRuby = 20101;
constexpr Vec2 kBesidePopups{375, 20};

// What opens by itself rather than at a tap.
const std::set<std::string> kArrivals{"UINoticeForm",         "UIUpgradeForm",   "UIFirstRechargeForm",
                                      "UIFunctionUnlockForm", "UIPopupGiftForm", "UIGemGuideForm",
                                      "UISpriteGuideForm"};

EUIGroupName GroupOf(const std::string& form) {
    const auto id = base::ParseEnum<EUIFormId>(form);
    const ui::UIFormInfo* info = id ? ui::ConstantUI::GetUIFormInfo(*id) : nullptr;
    return info ? info->UIGroupName : EUIGroupName::Panel;
}

// Popups, banners and guides; toasts come and go over anything.
bool IsOverlay(const std::string& form) {
    const EUIGroupName group = GroupOf(form);
    return form != "UITipsForm" &&
           (group == EUIGroupName::PopUI || group == EUIGroupName::Float || group == EUIGroupName::Guide);
}

std::string FrontScreen() {
    const auto panels = ui::UIExtension::GetAllUIFormsByGroupName(EUIGroupName::Panel);
    return panels.empty() ? "" : std::filesystem::path(panels.front()->UIFormAssetName()).stem().string();
}

bool IsUnder(const Node* node, const Node* ancestor) {
    return node && node->IsChildOf(ancestor);
}

class GuideJourney : public tests::JourneyTest {
protected:
    using JourneyTest::JourneyTest;

    // Notes what has arrived since the last look, and checks that it came alone, and in the hall unless it is a guide.
    void Look() {
        std::set<std::string> now;
        for (const drive::OpenForm& form : drive::OpenForms())
            if (IsOverlay(form.name)) now.insert(form.name);
        for (const std::string& form : now) {
            if (m_open.contains(form) || !kArrivals.contains(form)) continue;
            arrivals.push_back(form);
            std::set<std::string> beside = now;
            beside.erase(form);
            EXPECT_THAT(beside, IsEmpty()) << form << " opened over others";
            if (!form.ends_with("GuideForm")) EXPECT_EQ(FrontScreen(), "UIMainBattleForm") << form << " opened";
        }
        m_open = std::move(now);
        for (std::string& toast : Toasts())
            toasts.insert(std::move(toast));
        if (const auto* banner = ui::UIExtension::GetUI<screens::UIFunctionUnlockForm>(EUIFormId::UIFunctionUnlockForm))
            banners.insert(banner->m_TxtM_Desc->Text());
        ExpectNoTabBeforeItsBanner();
    }

    // A feature that was closed, and has a banner, cannot be used from the bottom bar before its banner shows, and a
    // tab that cannot be used wears no red dot.
    void ExpectNoTabBeforeItsBanner() {
        for (const config::FunctionShowConfig* row : config::Tb().TbFunctionShow->DataList())
            if (row->Remind == 1 && !server::FunctionShowManager::CheckIsReachCondition(*row)) m_shut.insert(row->Name);
        const ui::UIBaseForm* bar = ui::UIExtension::GetUI(EUIFormId::UITopBarForm);
        if (!bar) return;
        for (const ui::FunctionShowButton* tab : bar->GetNode()->GetComponentsInChildren<ui::FunctionShowButton>()) {
            const auto* row = config::Tb().TbFunctionShow->GetOrDefault(base::EnumDescription(tab->m_FunctionShowFunc));
            const auto* button = tab->GetComponent<engine::Button>();
            if (button && !button->Enabled() && row && !m_dotted.contains(row->Name))
                for (const ui::RedDotItem* badge : tab->GetNode()->GetComponentsInChildren<ui::RedDotItem>())
                    if (badge->m_RedDotGo && badge->m_RedDotGo->ActiveInHierarchy()) {
                        ADD_FAILURE() << "the " << row->Name << " tab is shut and wears a red dot";
                        m_dotted.insert(row->Name);
                    }
            if (!row || !button || !button->Enabled() || !m_shut.contains(row->Name) || banners.contains(row->Name))
                continue;
            ADD_FAILURE() << "the " << row->Name << " tab can be used before \"UNLOCKED! " << row->Name << "\"";
            banners.insert(row->Name);
        }
    }

    void Settle(float seconds) {
        for (float waited = 0; waited < seconds; waited += Driver::kFrame) {
            driver.Wait(Driver::kFrame);
            Look();
        }
    }

    void TapAt(Vec2 point) {
        driver.Press(point);
        driver.Release(point);
        Settle(0.6f);
    }

    void TapOn(std::string_view query) { TapAt(Driver::PointOn(query)); }

    // Taps beside each popup and sits the banners out, until a guide is in front.
    void AwaitGuide(std::string_view guide) {
        for (float waited = 0; !IsOpen(guide); waited += 0.5f) {
            ASSERT_LT(waited, 60) << "no " << guide << "; in front: " << drive::OpenForms().back().name;
            const std::string front = drive::OpenForms().back().name;
            if (IsOverlay(front) && front != "UIFunctionUnlockForm" && !front.ends_with("GuideForm"))
                TapAt(kBesidePopups);
            Settle(0.5f);
        }
    }

    // The same, until the hall has been free for a few seconds.
    void AwaitCalm() {
        for (float waited = 0, calm = 0; calm < 3; waited += 0.5f) {
            ASSERT_LT(waited, 60) << drive::OpenForms().back().name << " does not go away";
            const std::string front = drive::OpenForms().back().name;
            calm = IsOverlay(front) ? 0 : calm + 0.5f;
            if (IsOverlay(front) && front != "UIFunctionUnlockForm") TapAt(kBesidePopups);
            Settle(0.5f);
        }
    }

    static screens::GuideForm* Guide(EUIFormId id) { return ui::UIExtension::GetUI<screens::GuideForm>(id); }

    static bool Shows(const Node* node) {
        const engine::DrawList list = engine::DrawList::Gather();
        return std::ranges::any_of(list.Items(), [&](const engine::DrawList::Item& item) {
            return item.alpha > 0 && IsUnder(item.graphic->GetNode(), node);
        });
    }

    // The control that a tap where the hand points reaches, through the guide's hole or its own button there; null if
    // none of another form is there to be seen.
    static Node* UnderHand(const screens::GuideForm& guide) {
        const Vec2 point = Screen::RectOf(guide.m_Rect_Hand).Center();
        for (engine::Graphic* hit : engine::Input::Raycast(point)) {
            Node* node = hit->GetNode();
            if (IsUnder(node, guide.GetNode())) continue;
            return engine::Input::FindHandler<engine::IPointerClickHandler>(node);
        }
        return nullptr;
    }

    static std::string TipOf(const screens::GuideForm& guide) {
        std::string text;
        for (const screens::GuideStep* tip : guide.GetNode()->GetComponentsInChildren<screens::GuideStep>())
            for (const engine::Label* label : tip->GetNode()->GetComponentsInChildren<engine::Label>())
                // The tip's way out is no part of what it says.
                if (!engine::Input::FindHandler<engine::IPointerClickHandler>(label->GetNode())) text += label->Text();
        return text;
    }

    // The tip of the step covers none of the controls of the form that it guides in.
    static void ExpectTipClear(const screens::GuideForm& guide, const Node& target) {
        const Node* form = nullptr;
        for (const drive::OpenForm& open : drive::OpenForms())
            if (target.IsChildOf(open.node)) form = open.node;
        ASSERT_NE(form, nullptr);
        const engine::DrawList list = engine::DrawList::Gather();
        for (const screens::GuideStep* tip : guide.GetNode()->GetComponentsInChildren<screens::GuideStep>()) {
            const Rect tipRect = Screen::RectOf(tip->GetNode());
            for (const engine::DrawList::Item& item : list.Items()) {
                Node* node = item.graphic->GetNode();
                if (item.alpha <= 0 || !IsUnder(node, form) ||
                    engine::Input::FindHandler<engine::IPointerClickHandler>(node) != node)
                    continue;
                const Rect rect = Screen::RectOf(node);
                // A full-screen mask that closes a dialog lies under everything.
                if (rect.width * rect.height > Screen::kWidth * Screen::kHeight / 2) continue;
                EXPECT_FALSE(rect.Overlaps(tipRect)) << "the tip of step " << tip->step << " covers " << node->Path();
            }
        }
    }

    // The hole round the control of the step leaves all of it in sight, the captions that hang below it included.
    static void ExpectCaptionsUnveiled(const screens::GuideForm& guide) {
        for (const screens::GuideHole* hole : guide.GetNode()->GetComponentsInChildren<screens::GuideHole>()) {
            const Node* control = hole->Target();
            if (!control) continue;
            const Rect open = Screen::RectOf(hole->GetNode());
            for (engine::Label* label : control->GetComponentsInChildren<engine::Label>()) {
                const Rect ink = label->InkedRect();
                if (ink.IsEmpty()) continue;
                for (const Vec2& corner : {ink.Min(), ink.Max()}) {
                    const Vec2 seen = Screen::FromUiWorld(label->GetNode()->TransformPoint(base::Vec3(corner, 0)));
                    EXPECT_TRUE(open.Contains(seen) || seen == open.Max())
                        << label->GetNode()->Path() << " \"" << label->Text() << "\" reaches out of the guide's hole";
                }
            }
        }
    }

    // Follows the hand of the guide to its end, checking each step; taps award popups away.
    void FollowGuide(EUIFormId id) {
        std::string lastTip;
        for (int steps = 0; Guide(id); ++steps) {
            ASSERT_LT(steps, 12) << "the guide does not end";
            if (IsOpen("UIAwardForm")) {
                Settle(0.6f);
                TapAt({375, 60});
                continue;
            }
            screens::GuideForm* guide = Guide(id);
            for (float waited = 0; !Shows(guide->m_Rect_Hand); waited += 0.1f) {
                ASSERT_LT(waited, 10) << "the guide is held in " << FrontScreen();
                Settle(0.1f);
                if (!Guide(id) || IsOpen("UIAwardForm")) break;
            }
            if (!Guide(id) || IsOpen("UIAwardForm")) continue;
            const Node* target = UnderHand(*guide);
            ASSERT_NE(target, nullptr) << "the hand points at nothing to tap in " << FrontScreen();
            ExpectTipClear(*guide, *target);
            ExpectCaptionsUnveiled(*guide);
            const std::string tip = TipOf(*guide);
            EXPECT_NE(tip, std::exchange(lastTip, tip)) << "the tip stays as the hand moves on";
            tips.push_back(tip);
            TapAt(Screen::RectOf(guide->m_Rect_Hand).Center());
            Settle(1);
        }
    }

    // Opened as its banner opens it, the guide draws nothing and is gone, and the hall works.
    void ExpectUnseen(EUIFormId id) {
        ui::UIExtension::OpenUI(id, nullptr, true);
        for (int frame = 0; frame < 30; ++frame) {
            driver.Wait(Driver::kFrame);
            if (const screens::GuideForm* guide = Guide(id)) EXPECT_FALSE(Shows(guide->GetNode())) << "frame " << frame;
        }
        EXPECT_EQ(Guide(id), nullptr);
        EXPECT_TRUE(Driver::CanTap("m_Btn_start"));
    }

    std::vector<std::string> arrivals;
    std::set<std::string> toasts;
    // The names of the features whose unlock banner has been seen, or whose tab was found open without it.
    std::set<std::string> banners;
    // The tips of the steps that a guide showed, in order.
    std::vector<std::string> tips;

private:
    std::set<std::string> m_open;
    std::set<std::string> m_shut;
    std::set<std::string> m_dotted;
};

TEST_F(GuideJourney, AfterTheTutorialPopupsComeOneAtATimeAndEachGuideEndsOnASuccess) {
    Play("login \n until procedure ProcedureBattle");
    Look();
    ASSERT_EQ(Play("play 300")["won"], true);
    Play("until procedure ProcedureMainScene \n until form UITopBarForm");

    AwaitGuide("UIGemGuideForm");
    FollowGuide(EUIFormId::UIGemGuideForm);
    const auto cells = Stored().equipment_cell;
    EXPECT_TRUE(std::ranges::any_of(cells, [](const auto& cell) { return std::ranges::count(cell.gems, kRuby) > 0; }));

    // Where the player went next: the elf's banner and guide wait for the hall, and its tab, shut until then, leads
    // there.
    Settle(1);
    TapOn("m_Btn_Avatar");
    Settle(4);
    EXPECT_FALSE(IsOpen("UIFunctionUnlockForm") || IsOpen("UISpriteGuideForm"));
    TapOn("m_Btn_Exit");
    Settle(1);
    TapOn("UIElfForm");
    EXPECT_EQ(FrontScreen(), "UIMainBattleForm");
    AwaitGuide("UISpriteGuideForm");
    FollowGuide(EUIFormId::UISpriteGuideForm);
    EXPECT_TRUE(std::ranges::any_of(Stored().weapon, [](const auto& weapon) { return weapon.level == 2; }));
    EXPECT_FALSE(toasts.contains("Insufficient Upgrade Resources"));

    // The order that the queue fixes: the unlock banners after the popups, each guide straight after its banner.
    ASSERT_EQ(arrivals.size(), 7) << testing::PrintToString(arrivals);
    EXPECT_THAT(std::vector(arrivals.begin(), arrivals.begin() + 3),
                testing::UnorderedElementsAre("UIUpgradeForm", "UIFirstRechargeForm", "UINoticeForm"));
    EXPECT_THAT(
        std::vector(arrivals.begin() + 3, arrivals.end()),
        testing::ElementsAre("UIFunctionUnlockForm", "UIGemGuideForm", "UIFunctionUnlockForm", "UISpriteGuideForm"));

    // The next chapter brings two more banners and a bundle.
    arrivals.clear();
    TapOn("m_Btn_Exit");
    TapOn("UIMainBattleForm");
    TapOn("m_Btn_start");
    driver.UntilProcedure("ProcedureBattle");
    ASSERT_EQ(Play("play 400")["won"], true);
    Play("until procedure ProcedureMainScene \n until form UITopBarForm");
    AwaitCalm();
    EXPECT_THAT(arrivals,
                testing::UnorderedElementsAre("UIFunctionUnlockForm", "UIFunctionUnlockForm", "UIPopupGiftForm"));
}

TEST_F(GuideJourney, AGuideWaitsUntilThePlayerIsBackWhereItsHandPoints) {
    EnterHall();
    Play("tap UICharacterForm \n tap m_Btn_Avatar \n open UISpriteGuideForm \n wait 1");
    // Nothing of it shows, and the screen works as if it were not there.
    EXPECT_FALSE(Shows(Guide(EUIFormId::UISpriteGuideForm)->m_Rect_Hand));
    EXPECT_FALSE(Driver::CanTap("Skip"));
    // Back in the gear screen the elf's entry is in the bottom bar again.
    Play("tap m_Btn_Exit \n wait 1");
    EXPECT_TRUE(Driver::CanTap("Skip"));
    // The way out covers none of the bars' controls, the avatar among them. Its tip keeps clear of the rest.
    const Rect skip = Screen::RectOf(Driver::Find("Skip"));
    const Node* bars = ui::UIExtension::GetUI<ui::UIBaseForm>(EUIFormId::UITopBarForm)->GetNode();
    const engine::DrawList drawn =
        engine::DrawList::Gather(); // Held: a loop over a temporary's items would outlive it.
    for (const engine::DrawList::Item& item : drawn.Items()) {
        Node* node = item.graphic->GetNode();
        if (item.alpha > 0 && IsUnder(node, bars) &&
            engine::Input::FindHandler<engine::IPointerClickHandler>(node) == node)
            EXPECT_FALSE(Screen::RectOf(node).Overlaps(skip)) << node->Path();
    }
    FollowGuide(EUIFormId::UISpriteGuideForm);
    EXPECT_TRUE(std::ranges::any_of(Stored().weapon, [](const auto& weapon) { return weapon.level == 2; }));
}

// The player found the lottery before the elf's guide came: the guide passes over the way there and back. Once a weapon
// is levelled too, a guide has nothing left to show, and goes unseen.
TEST_F(GuideJourney, AGuidePassesOverWhatThePlayerHasAlreadyDone) {
    EnterHall();
    Play("tap UIElfForm \n tap m_Btn_Lotto \n tap m_Btn_One \n until form UIAwardForm \n wait 1 \n tap 375 60");
    Play("tap Back \n tap UIMainBattleForm");
    ASSERT_EQ(Stored().lotto.size(), 1);
    Play("open UISpriteGuideForm");
    FollowGuide(EUIFormId::UISpriteGuideForm);
    EXPECT_THAT(tips, testing::ElementsAre("I carry your weapons. Come and meet me!", "Tap a weapon to see it.",
                                           "Spare copies level a weapon up. Level it!"));
    EXPECT_EQ(Stored().lotto.at(0).total_times, 1);
    EXPECT_TRUE(std::ranges::any_of(Stored().weapon, [](const auto& weapon) { return weapon.level == 2; }));

    Play("tap m_Btn_Exit \n tap UIMainBattleForm");
    ExpectUnseen(EUIFormId::UISpriteGuideForm);
}

// While the gem guide runs, the elf's banner waits behind it: a jump into the elf or its lottery leads to the hall, as
// the elf's tab does, opens neither, and leaves the guide be.
TEST_F(GuideJourney, AJumpIntoAFeatureWhoseBannerWaitsLeadsToTheHall) {
    Play("login \n until procedure ProcedureBattle");
    ASSERT_EQ(Play("play 300")["won"], true);
    Play("until procedure ProcedureMainScene \n until form UITopBarForm");
    AwaitGuide("UIGemGuideForm");
    Play("open UIStoreForm");
    for (const char* feature : {"spirit", "lotto_weapon"}) {
        EXPECT_NE(shell::DataUtil::OpenUIByFunction(feature), 0) << feature;
        Settle(1);
        EXPECT_FALSE(IsOpen("UIElfForm") || IsOpen("UILottoWeaponForm")) << feature;
        EXPECT_EQ(FrontScreen(), "UIMainBattleForm") << feature;
        EXPECT_TRUE(IsOpen("UIGemGuideForm")) << feature;
    }
}

TEST_F(GuideJourney, TheGemGuideGoesUnseenOnceAGemIsSet) {
    Edit([](backend::Command& command) { command.player.equipment_cell[0].gems = {kRuby, 0, 0, 0, 0}; });
    EnterHall();
    ExpectUnseen(EUIFormId::UIGemGuideForm);
}

// The lottery decides which weapon comes first on the elf screen, and so which one the guide levels.
class ElfGuideDraw : public GuideJourney, public testing::WithParamInterface<std::uint64_t> {
protected:
    ElfGuideDraw() : GuideJourney({.client = {.seed = GetParam()}}) {}
};

TEST_P(ElfGuideDraw, EndsOnALevelWhateverTheDraw) {
    EnterHall();
    Play("open UISpriteGuideForm");
    FollowGuide(EUIFormId::UISpriteGuideForm);
    EXPECT_TRUE(std::ranges::any_of(Stored().weapon, [](const auto& weapon) { return weapon.level == 2; }));
    EXPECT_FALSE(toasts.contains("Insufficient Upgrade Resources"));
}

// A dagger, a new weapon that comes before it, one that comes after it, and one whose bundle pops up.
INSTANTIATE_TEST_SUITE_P(Seeds, ElfGuideDraw, testing::Values(1, 2, 8, 27));

} // namespace
