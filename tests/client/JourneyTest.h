// A fixture for playing the hall's screens by taps. Edit the stored player first, then enter:
//
//     Give({{backend::kJade, 5000}});
//     EnterHall(8);
//     Play("tap UIStoreForm \n until form UIStoreForm");
#pragma once

#include "backend/Command.h"
#include "tests/client/ClientTest.h"
#include "tools/drive/Game.h"

namespace tests {

class JourneyTest : public ClientTest {
protected:
    using ClientTest::ClientTest;

    // Logs in, past the tutorial and at least that far, and closes whatever pops up.
    void EnterHall(int chapter = 2, int level = 1);
    // These two work before the login and after it.
    void Edit(drive::PlayerEdit edit) { drive::EditPlayer(driver, std::move(edit)); }
    void Give(const backend::Awards& awards);
    // Every weapon and every gear slot at that level, as a player who wins the runs that a test plays.
    void Strengthen(int level);

    // What the server holds.
    backend::Player Stored();
    int Owned(int itemId);

    // Queries are those of Driver::Find.
    static bool Shows(std::string_view query) { return drive::Driver::Find(query) != nullptr; }
    static bool IsOpen(std::string_view form) { return drive::Driver::HasForm(form); }
    // Whether its image is drawn grey, as that of a button that can do nothing now or is switched off. Throws if it is
    // not shown.
    static bool LooksGrey(std::string_view query);
    // Drags the list under the middle of the screen upwards until that can be tapped.
    void ScrollTo(std::string_view query);
    // These see a purchase through the test payment, and an ad to its end.
    void Pay();
    void WatchAd();
    // Waits for the award popup and taps it away.
    void TakeAward();
    // Plays the script, takes the award that follows, and says by how much the item has changed.
    int Gain(int itemId, std::string_view script);
};

} // namespace tests
