// One command of one player, as its handler sees it: the arguments, the player, and the few operations that move goods.
// A handler checks first and changes after, and returns the reply's "data". It may refuse at any point all the same.
#pragma once

#include "backend/Refusal.h"
#include "backend/World.h"

namespace backend {

struct Command {
    Command(World& inWorld, Player& ofPlayer, base::Json arguments = {})
        : world(inWorld), tables(*inWorld.tables), player(ofPlayer), body(std::move(arguments)) {}

    World& world;
    const config::Tables& tables;
    Player& player;
    const base::Json body;

    /// Refuses a member that is missing or of the wrong type.
    template <class T>
    T Arg(std::string_view name) const {
        const base::Json& member = base::Member(body, name);
        std::optional<T> value = member.is_null() ? std::nullopt : base::TryFromJson<T>(member);
        Require(value.has_value(), Code::BadRequest);
        return *std::move(value);
    }
    int Int(std::string_view name, int min = 0, int max = INT32_MAX) const;
    bool Flag(std::string_view name) const { return Arg<bool>(name); }

    /// Currencies, club currencies, weapon and hero shards, and stacks, all by item id.
    int Owned(int itemId) const;
    /// Refuses if there is not enough. Nothing, or item 0, is free.
    void Spend(int itemId, std::int64_t amount);
    /// Amounts stop at the largest int. Gives the list as the client shows it: equal items added up, empty pairs left
    /// out.
    base::Json Grant(const Awards& awards);

    /// Counts towards the tasks of that type in every period.
    void Progress(std::string_view taskType, int times = 1);
    /// Counts one view of the ad; refuses once `dailyLimit` is used up.
    void WatchAd(int advertisementId, int dailyLimit);
    /// Adds `id` to a list of what has been claimed; refuses if it is there.
    static void Claim(std::vector<int>& claimed, int id);
};

using Handler = base::Json (*)(Command&);
using Commands = std::map<std::string, Handler, std::less<>>;

inline constexpr int kMoney = 10001, kJade = 10002, kEnergy = 10003, kExp = 10004;

/// Adds without overflowing.
void Increase(int& amount, std::int64_t by);
Awards Times(Awards awards, double factor);

} // namespace backend
