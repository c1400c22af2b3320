// Fills the run's SaleObjectList with the three offers of a shop point.
#pragma once

#include <vector>

namespace battle {

namespace StoreDataGenerator {

// What the offers must include.
struct RefreshParams {
    bool LevelTwoWeapon = false;
    bool Grid = false;
};

// Once a battle, when the player's weapons are known.
void InitRefresh();
void Refresh(RefreshParams refreshParams = {});
// Three pieces of bag of one shape, for trying the grid out.
void RefreshTest();

} // namespace StoreDataGenerator

// The tutorial's store always sells the same three weapons, so that the second round can be merged onto the first.
namespace GuideStoreDataGenerator {

const std::vector<int>& InitWeaponMerge();
void RefreshFixed();
// The same in a random order.
void Refresh();

} // namespace GuideStoreDataGenerator
} // namespace battle
