// The user data of the popups that show what the player receives. All of them are passed by value.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"

#include <utility>
#include <vector>

namespace ui {

// (item id, amount); the same type as the tables' reward lists.
using ItemPairs = std::vector<std::pair<int, int>>;

// Win and Lose also offer to double the reward for watching an ad.
enum class ETitleType { Default, Win, Lose };

// Also known as UIAwardForm::Data.
struct AwardData {
    ItemPairs ItemDataList;
    base::Action<> OnCloseAction;
    ui::ETitleType ETitleType = ui::ETitleType::Default;

    static AwardData Create(ItemPairs items, base::Action<> onClose = {}, ui::ETitleType title = {}) {
        return {std::move(items), std::move(onClose), title};
    }
};

// Also known as UIUpgradeForm::Data.
struct UpgradeData {
    ItemPairs ItemDataList;
    base::Action<> OnCloseAction;
    int Level = 0;

    static UpgradeData Create(ItemPairs items, int level, base::Action<> onClose = {}) {
        return {std::move(items), std::move(onClose), level};
    }
};

// For UIAwardFloatForm: what a reward box holds, and where in the interface's world the box is.
using AwardFloatData = std::pair<ItemPairs, base::Vec3>;

// For UISelfSelectBoxDetailForm: the chest's item id, and how many chests are sold at once.
using ChestContentsData = std::pair<int, int>;

} // namespace ui
