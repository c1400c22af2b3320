/*
 * Explores the game's forms breadth-first, by tapping from a recorded hall. EnterRichHall stores
 * the open forms in `hall`, which BackToHall compares against and Walk starts from, so it must run
 * first. Walk keeps a queue of places, each a form with the taps that lead to it, and replays
 * those taps from the hall before each further tap, so one tap's effects on the screen do not
 * carry into the next.
 */
#include "tests/journeys/FormWalk.h"

#include "config/content/ItemTables.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"

#include <deque>
#include <set>

namespace tests {

using base::Vec2;
using ui::EUIFormId;

std::vector<std::string> FormWalk::Forms() {
    std::vector<std::string> names;
    for (const drive::OpenForm& form : drive::OpenForms())
        names.push_back(form.name);
    return names;
}

void FormWalk::EnterRichHall() {
    Edit([](backend::Command& command) {
        for (const config::ItemConfig* item : command.tables.TbItem->DataList())
            command.Grant({{item->ItemId, item->ResourceType == "resource" ? 200000 : 30}});
        // Spent enough for the hall to show the VIP lounge from the start, whichever shard pays in the store.
        command.player.recharge.recharge_accumulated = 2001;
    });
    EnterHall(12, 30);
    hall = Forms();
}

void FormWalk::BackToHall() {
    if (drive::CurrentProcedure() != "ProcedureMainScene") {
        driver.Relaunch();
        drive::EnterHall(driver);
    }
    // Closing one form may uncover or bring up another, so the list is read afresh each round.
    // After five rounds it gives up without failing, and Replay's check of the form decides.
    for (int round = 0; round < 5 && Forms() != hall; ++round) {
        for (const std::string& name : Forms())
            if (std::ranges::find(hall, name) == hall.end())
                ui::UIExtension::CloseUI(base::ParseEnum<EUIFormId>(name).value());
        driver.Wait(0.6f);
    }
}

bool FormWalk::Replay(const Taps& taps, const std::string& form) {
    BackToHall();
    for (const Vec2& point : taps)
        TapAndSeeThrough(point);
    return IsOpen(form);
}

void FormWalk::TapAndSeeThrough(Vec2 point) {
    driver.Tap(point);
    driver.Wait(0.6f);
    SeeThrough();
}

void FormWalk::SeeThrough() {
    if (drive::Driver::CanTap("Pay")) Pay();
    if (drive::Driver::CanTap("FinishAd")) WatchAd();
}

std::map<std::string, FormWalk::Taps> FormWalk::Walk(const std::function<void(Vec2 point)>& tap,
                                                     const std::function<void(const std::string& form)>& opened) {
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
        // Three taps may reach a form, which is recorded and reported, but nothing is tapped in
        // it.
        if (way.size() >= kDepth || !Replay(way, form)) continue;
        const std::vector<Vec2> points = drive::TappablePoints();
        std::vector<std::pair<int, int>> screen;
        for (const Vec2& point : points)
            screen.emplace_back(base::ToInt(point.x), base::ToInt(point.y));
        // Sorted, so that the same points in another order count as the same screen, which is
        // walked once.
        std::ranges::sort(screen);
        if (!seen.insert(screen).second) continue;
        bool tapped = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Only the empty way, the hall itself, is split: with 6 shards, control 8 falls to
            // shard 2.
            if (way.empty() && static_cast<int>(i % kShards) != GetParam()) continue;
            // The replay above already set the screen for the first tap; later ones need their
            // own.
            if (tapped && !Replay(way, form)) break;
            tapped = true;
            tap(points[i]);
            Taps further = way;
            further.push_back(points[i]);
            bool found = false;
            for (const std::string& name : Forms()) {
                if (reached.contains(name)) continue;
                reached[name] = further;
                waiting.push_back({name, further});
                found = true;
                opened(name);
            }
            const auto isNew = [&](const Vec2& point) {
                return std::ranges::none_of(points, [&](const Vec2& old) { return glm::distance(old, point) < 4; });
            };
            // No new form, but at least three points 4 or more away from all the old ones: queue
            // the same form again, one tap deeper.
            if (!found && std::ranges::count_if(drive::TappablePoints(), isNew) >= kNewControlsOfAPlace)
                waiting.push_back({form, further});
        }
    }
    return reached;
}

} // namespace tests
