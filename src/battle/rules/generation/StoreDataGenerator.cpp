/*
 * Fills the run's store offers from weighted random draws, or from the starting weapons in the
 * tutorial. InitRefresh builds a shared Stock out of the player's weapons and the level weights,
 * and Refresh draws from it, so InitRefresh has to run first. The tutorial functions and
 * RefreshTest do not touch the Stock. Each refresh replaces the whole offer list.
 */
#include "battle/rules/generation/StoreDataGenerator.h"

#include "base/Context.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "battle/rules/generation/Draws.h"
#include "config/content/ShapeTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "shell/util/Collections.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using config::Tb;
using enum EBattleStoreSaleObjectType;

struct Stock {
    base::OrderedMap<int, std::vector<int>> StoreMergeDict; // the player's weapons by merge level
    config::WeightList StoreRefreshWeightList;              // of the levels; level 0 is a piece of bag
    config::WeightList weaponWeights;                       // the same without level 0
};

// A level for which the player has no weapon gives an offer with id 0. A list that is found has at
// least one id, since InitRefresh creates it by pushing into it, so the range is never empty.
BattleStoreSaleObject RandomWeapon(int level) {
    const std::vector<int>* ids = base::Find(base::Static<Stock>().StoreMergeDict, level);
    return {Weapon, ids ? (*ids)[base::Rng().Range(0, static_cast<int>(ids->size()))] : 0, 0};
}

BattleStoreSaleObject RandomGrid() {
    const config::ShapeConfig* shape = Tb().Shape->GetRandomShapeConfig();
    return BattleStoreSaleObject(Grid, shape ? shape->Id : 0);
}

} // namespace

void StoreDataGenerator::InitRefresh() {
    // Emptied before it is filled, or a second battle would add its weapons and weights to those
    // of the first.
    Stock& stock = base::Static<Stock>() = {};
    for (const config::WeaponMergeConfig* row : Tb().TbWeaponMerge->DataList())
        if (std::ranges::count(RoleData().OutsideActiveWeapon, row->EquipmentId) > 0)
            stock.StoreMergeDict[row->Level].push_back(row->Id);

    // The index in the setting is the level. Weights of 10, 60 and 30 stand for a piece of bag,
    // level 1 and level 2; the list without level 0 then holds just the 60 and the 30.
    const std::vector<int> weights = ListSetting(BasicName::BATTLE_STORE_REFRESH_WEIGHT);
    for (int level = 0; level < std::ssize(weights); ++level) {
        AddWeight(stock.StoreRefreshWeightList, weights[level], level);
        if (level > 0) AddWeight(stock.weaponWeights, weights[level], level);
    }
}

void StoreDataGenerator::Refresh(RefreshParams refreshParams) {
    const Stock& stock = base::Static<Stock>();
    BattleRoleData& run = RoleData();
    auto& offers = run.SaleObjectList;
    offers.clear();
    if (refreshParams.LevelTwoWeapon) offers.emplace_back(RandomWeapon(2));
    if (refreshParams.Grid) offers.emplace_back(RandomGrid());

    // At most one piece of bag per refresh: a requested one uses up the allowance, and so does a
    // drawn one below. CurrentMergeList at MaxBagCount rules out a drawn piece, though not a
    // requested one.
    bool gridAllowed = !refreshParams.Grid && std::ssize(run.CurrentMergeList) < BattleRoleData::MaxBagCount;
    while (std::ssize(offers) < BattleRoleData::MaxStoreSellCount) {
        const int level = DrawWeighted(gridAllowed ? stock.StoreRefreshWeightList : stock.weaponWeights);
        // Once the piece of bag is used up, draws come from the list without level 0. A level of 0
        // then means that nothing could be drawn, and returning here keeps the loop from running
        // forever, with the offers made so far left in place.
        if (level > 0)
            offers.emplace_back(RandomWeapon(level));
        else if (std::exchange(gridAllowed, false))
            offers.emplace_back(RandomGrid());
        else
            return startup::Logger::Error("The store has no weapon level with a positive weight");
    }
}

void StoreDataGenerator::RefreshTest() {
    constexpr int kShape = 9;
    RoleData().SaleObjectList.assign(BattleRoleData::MaxStoreSellCount, BattleStoreSaleObject(Grid, kShape));
}

const std::vector<int>& GuideStoreDataGenerator::InitWeaponMerge() {
    struct Starters {
        Starters() {
            // A weapon without a merge row is skipped, so the list can be shorter than the
            // setting.
            for (const int weapon : ListSetting(BasicName::INIT_WEAPON))
                if (int id = 0; Tb().TbWeaponMerge->TryGetMinLevelMergeId(weapon, id)) mergeIds.push_back(id);
        }
        std::vector<int> mergeIds;
    };
    return base::Static<Starters>().mergeIds;
}

void GuideStoreDataGenerator::RefreshFixed() {
    auto& offers = RoleData().SaleObjectList;
    offers.clear();
    for (const int id : InitWeaponMerge())
        if (std::ssize(offers) < BattleRoleData::MaxStoreSellCount) offers.emplace_back(std::in_place, Weapon, id, 0);
}

void GuideStoreDataGenerator::Refresh() {
    RefreshFixed();
    shell::ExtensionList::Shuffle(RoleData().SaleObjectList);
}

} // namespace battle
