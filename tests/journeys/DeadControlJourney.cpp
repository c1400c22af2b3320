// A button that looks ready does something when tapped: on the walk of the forms that the every-opener journey makes,
// each tap on a button that is drawn bright and switched on changes something that the player sees, as a form, a
// text, a picture, a grey or a tip. Those listed below rightly change nothing.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "screens/hall/UITopBarForm.h"
#include "tests/journeys/FormWalk.h"
#include "tools/drive/Sight.h"
#include "ui/list/Item.h"

#include <set>

namespace {

using base::Vec2;

// A tab that is already shown, or the choice already made, changes nothing when tapped again. These are buttons of
// their own forms, not rows of a list or tabs of a tab bar, which are let be wherever they are.
// clang-format off
const std::set<std::string> kChosenAlready{
    "UICharacterForm/Image/Node/Btn_Gem", "UICharacterForm/Image/Node/Node/Btn_Suit1",
    "UIElfSkinForm/Image/Image/CListS_view/Viewport/Content/Skin", "UIElfWeaponInfoForm/Node/Btn_levelUpTab",
    "UIDouYinAwardForm/Main/Node/Btn_Sidebar", "UIEquipmentSuitForm/Main/Btn_Suit", "UIHandBookForm/Main/Btn_Normal", "UINoticeForm/Main/Body/TabsPanel/Tab_0",
    "UIProbabilityForm/Main/Node/Btn_box2", "UISettingHeadForm/Main/Node/Btn_HeadIconSelect",
    "UITaskForm/Main/Btn_Daily", "UITaskForm/Main/Btn_Achievement"};
// clang-format on

struct DeadControlJourney : tests::FormWalk {
    // What the player sees: the forms, and each node's text, picture and grey.
    static std::set<std::string> Seen() {
        std::set<std::string> seen;
        for (const std::string& form : Forms())
            seen.insert("form " + form);
        for (const base::Json& node : drive::VisibleNodes())
            seen.insert(base::WriteJson({node["path"], node["text"], node["sprite"], node.value("grey", false)}));
        return seen;
    }

    // The button that a press there reaches, if it is drawn there, bright and switched on. A row of a list and a tab
    // choose: the one already chosen rightly does nothing more, and the others change what is shown.
    static const engine::Node* ReadyButtonAt(Vec2 point) {
        const engine::Node* control = drive::ControlAt(point);
        const auto* button = control ? control->GetComponent<engine::Button>() : nullptr;
        if (!button || !button->Interactable()) return nullptr;
        if (control->GetComponent<ui::ItemBase>() || control->GetComponent<screens::BottomItem>()) return nullptr;
        const engine::Image* image =
            button->targetGraphic ? button->targetGraphic.Get() : control->GetComponent<engine::Image>();
        if (image && (image->grey || image->stateGrey)) return nullptr;
        // Where nothing is drawn under the finger, as on a cell of the talent tree without a talent, no button shows.
        const engine::Graphic* hit = drive::HitAt(point);
        return hit && !hit->ShownSprite().empty() && hit->color.a > 0 ? control : nullptr;
    }

    // Whether a tap there changes what the player sees, besides what changes by itself meanwhile, as a countdown.
    bool TapChangesSomething(Vec2 point) {
        const std::set<std::string> before = Seen();
        driver.Wait(0.6f);
        const std::set<std::string> still = Seen();
        driver.Press(point);
        driver.Step();
        driver.Release(point);
        driver.Step();
        const std::set<std::string> soon = Seen();
        driver.Wait(0.3f);
        const std::set<std::string> later = Seen();
        driver.Wait(0.3f);
        SeeThrough();
        const std::set<std::string> after = Seen();
        std::set<std::string> drift, change;
        std::ranges::set_symmetric_difference(before, still, std::inserter(drift, drift.end()));
        for (const auto* seen : {&soon, &later, &after})
            std::ranges::set_symmetric_difference(still, *seen, std::inserter(change, change.end()));
        return std::ranges::any_of(change, [&](const std::string& entry) { return !drift.contains(entry); });
    }
};

// Where the node is in its form.
std::string Place(const engine::Node& node) {
    const std::string path = node.Path();
    const std::size_t group = path.find("/UI Group - ");
    const std::size_t form = group == std::string::npos ? group : path.find('/', group + 1);
    return form == std::string::npos ? path : path.substr(form + 1);
}

TEST_P(DeadControlJourney, EveryButtonThatLooksReadyDoesSomething) {
    EnterRichHall();
    std::set<std::string> still;
    Walk(
        [&](Vec2 point) {
            const engine::Node* button = ReadyButtonAt(point);
            if (!button) return TapAndSeeThrough(point);
            const std::string place = Place(*button);
            if (!TapChangesSomething(point) && !kChosenAlready.contains(place)) still.insert(place);
        },
        [](const std::string&) {});
    for (const std::string& place : still)
        ADD_FAILURE() << place << " looks ready, and a tap on it changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Shards, DeadControlJourney, testing::Range(0, tests::FormWalk::kShards));

} // namespace
