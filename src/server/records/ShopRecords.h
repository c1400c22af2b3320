// What the player has bought, drawn and paid for.
#pragma once

#include "server/records/Record.h"
#include "server/records/TupleList.h"

namespace server {

struct OnSale {
    int purchase_times = 0;
    int user_id = 0;
    int id = 0;
    int on_sale_id = 0;
    VORLEK_FIELDS(purchase_times, user_id, id, on_sale_id)
};

struct Lotto {
    int user_id = 0;
    int lotto_id = 0;
    int total_times = 0;
    int minimum_times = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, lotto_id, total_times, minimum_times, id)
};

struct RmbGift {
    int user_id = 0;
    int store_id = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, store_id, id)
};

struct BlackMarket {
    int user_id = 0;
    int refresh = 0;
    std::vector<int> goods;
    std::vector<int> goods_purchased;
    std::vector<int> goods_free;
    // Unsigned here but a signed 64-bit number in Market. A value above 2147483647 fits both, yet
    // would not survive being stored in an int.
    std::uint32_t last_update = 0;
    VORLEK_FIELDS(user_id, refresh, goods, goods_purchased, goods_free, last_update)
};

// The PairList fields change shape between reading and writing. A list that arrives as [[101, 2]]
// is held as the pair (101, 2) and is written as [{"Item1": 101, "Item2": 2}], so written text
// does not equal the text that was read.
struct Market {
    int user_id = 0;
    int refresh = 0;
    PairList weekly_purchased;
    PairList goods;
    PairList goods_purchased;
    PairList daily_purchased;
    int id = 0;
    int phase = 0;
    std::int64_t last_update = 0;
    VORLEK_FIELDS(user_id, refresh, weekly_purchased, goods, goods_purchased, daily_purchased, id, phase, last_update)
};

struct PaidItem {
    int user_id = 0;
    std::string item_type;
    int item_period = 0;
    int accumulated = 0;
    int bool_purchased = 0;
    std::string purchase_date;
    // awardDoneStep takes the step from the length of this list and ignores the values. {3, 7}
    // gives 2, an empty list gives 0, and a repeated entry would count twice, so add exactly one
    // entry per step.
    std::vector<int> award_done;
    int id = 0;
    int item_id = 0;
    int exp = 0;
    int level = 0;
    int bool_activated = 0;
    std::string expire_date;
    int paid_type = 0;
    VORLEK_FIELDS(user_id, item_type, item_period, accumulated, bool_purchased, purchase_date, award_done, id, item_id,
                  exp, level, bool_activated, expire_date, paid_type)

    int awardDoneStep() const { return static_cast<int>(award_done.size()); }
};

// award_done holds strings here and ints in PaidItem, so a lookup written for one list does not
// compile or match for the other.
struct Permit {
    int id = 0;
    int user_id = 0;
    int permit_id = 0;
    int exp = 0;
    int bool_purchased = 0;
    std::vector<std::string> award_done;
    VORLEK_FIELDS(id, user_id, permit_id, exp, bool_purchased, award_done)
};

// Close to PaidItem but not interchangeable with it: bool_purchased is a real bool instead of an
// int, and item_period is a string instead of an int.
struct Fund {
    int user_id = 0;
    std::string item_type;
    bool bool_purchased = false;
    int item_id = 0;
    int exp = 0;
    int accumulated = 0;
    int level = 0;
    std::string item_period;
    std::vector<int> purchased_ids;
    std::vector<std::string> award_done;
    std::string purchase_date;
    std::string expire_date;
    VORLEK_FIELDS(user_id, item_type, bool_purchased, item_id, exp, accumulated, level, item_period, purchased_ids,
                  award_done, purchase_date, expire_date)
};

struct Recharge {
    int id = 0;
    int user_id = 0;
    int recharge_accumulated = 0;
    std::string first_recharge_date;
    // An empty list is not the same as an absent one. Test the optional before looking inside,
    // since dereferencing it while it is absent is undefined behaviour.
    std::optional<std::vector<int>> first_jade_id_done; // while absent, no product offers its bonus
    std::vector<int> daily_purchased;
    std::vector<int> recharge_accumulated_awards;
    std::string first_award_days;
    int recharge_point = 0;
    int recharge_token = 0;
    std::vector<int> weekly_purchased;
    int monthly_recharge_accumulated = 0;
    VORLEK_FIELDS(id, user_id, recharge_accumulated, first_recharge_date, first_jade_id_done, daily_purchased,
                  recharge_accumulated_awards, first_award_days, recharge_point, recharge_token, weekly_purchased,
                  monthly_recharge_accumulated)
};

} // namespace server
