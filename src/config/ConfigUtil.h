// Gathers numbered column groups (ItemId1, Amount1, ItemId2, ...) into lists, by column name. A group ends at the
// first number without a column. A cell is empty when it holds 0 or the empty text.
#pragma once

#include "base/Enum.h"
#include "config/table/ConfigRowBase.h"

namespace config {

namespace PropertyName {
#define VORLEK_PROPERTY_NAME(Type, Name) inline constexpr Type Name = #Name;
VORLEK_FOR_EACH(VORLEK_PROPERTY_NAME, std::string_view, AttributeName, AttributeValue, AttributeRatio, Label, ItemId,
                Amount, MonsterBuff, EnemyId, Weight, Item, ItemAmount, BattleItemId, BattleItemWeight, Attribute,
                EfficiencyRatio, FundId, ExpandAttribute, ExpandAmount, RandomTerrainIcon, RandomShadowIcon, IdleItem,
                IdleAmount, Quality, InviteReward, InviteAmount)
#undef VORLEK_PROPERTY_NAME
} // namespace PropertyName

// Values are int, float or std::string. The first of a group must be exactly that type (InvalidCastException); the
// second of a pair converts between int and float, halves going to the even neighbour (std::overflow_error).
namespace ConfigUtil {

// The cells of name1, name2, ... that are not empty.
template <class T>
std::vector<T> Get(const ConfigRowBase& config, std::string_view name);

template <class T>
std::vector<T> GetEvenDefault(const ConfigRowBase& config, std::string_view name);

// The pairs whose first cell is not empty.
template <class First, class Second>
std::vector<std::pair<First, Second>> Get(const ConfigRowBase& config, std::string_view name1, std::string_view name2);

// The same, but an empty text in the second cell ends the list.
template <class First, class Second>
std::vector<std::pair<First, Second>> GetTuples(const ConfigRowBase& config, std::string_view name1,
                                                std::string_view name2);

// Skips pairs whose id or weight is 0.
WeightList GetWeight(const ConfigRowBase& config, std::string_view name1, std::string_view name2, int& totalWeight);

// The ItemId/Amount pairs, which is how most tables list their rewards.
RewardList GetRewards(const ConfigRowBase& config);

// The member with that value, or the enum's zero when there is none.
template <class Enum>
Enum ToEnum(int value) {
    for (const base::EnumMember& member : base::EnumMembers<Enum>())
        if (member.value == value) return static_cast<Enum>(value);
    return Enum{};
}

} // namespace ConfigUtil
} // namespace config
