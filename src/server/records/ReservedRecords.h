// Records of the protocol that no feature of the client reads yet.
#pragma once

#include "server/records/Record.h"
#include "server/records/ShopRecords.h"

namespace server {

struct Domain {
    int level = 0;
    int id = 0;
    VORLEK_FIELDS(level, id)
};

struct IdAndAmont {
    int id = 0;
    int amount = 0;
    VORLEK_FIELDS(id, amount)
};

struct cost {
    int dragon_badge = 0;
    int money = 0;
    int phoenix_badge = 0;
    int tiger_badge = 0;
    int tortoise_badge = 0;
    VORLEK_FIELDS(dragon_badge, money, phoenix_badge, tiger_badge, tortoise_badge)
};

struct new_award {
    int user_id = 0;
    int item_id = 0;
    int amount = 0;
    int bool_lock = 0;
    std::string params;
    int id = 0;
    VORLEK_FIELDS(user_id, item_id, amount, bool_lock, params, id)
};

// The types are written as server::cost and server::new_award because the members have the same
// names. Unqualified, the name would change its meaning inside the class, which C++ does not
// allow.
struct Incremental {
    std::shared_ptr<server::cost> cost;
    Records<server::new_award> new_award;
    std::shared_ptr<Recharge> recharge;
    VORLEK_FIELDS(cost, new_award, recharge)
};

// These five have no members and no field list, so an object of them keeps nothing from a reply.
struct Hallows {};
struct DailyTask {};
struct GoldTree {};
struct Pet {};
struct PetSuit {};

} // namespace server
