// What a member does in a club: donating, research, the store and the boss.
#include "backend/social/Club.h"
#include "backend/social/Social.h"
#include "backend/state/Strength.h"
#include "base/Math.h"
#include "config/ConfigUtil.h"
#include "config/content/AllianceTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/ItemTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

using base::Json;

// Values of a store row's Class. Exchange counts every other class by the day.
constexpr int kUnlimitedGoods = 0, kWeeklyGoods = 1;
// These serve both as the client's award_type and as RequirementType in TbAllianceBoss.
// ClaimBossRewards uses them as the ends of its range, so a new type needs that range widened.
constexpr int kOwnDamage = 1, kClubDamage = 2;
constexpr int kMostGoodsAtOnce = 9999;

/// Grants the awards and saves the club. Funds also go to the club, which levels up as soon as it can afford to.
Json Earn(Command& command, Club club, const Awards& awards) {
    AllianceParams& standing = command.player.alliance_params;
    // What the grant adds is found by comparing the player's totals before and after it, so these
    // must be read before Grant.
    const int fund = standing.fund, contribution = standing.contribution;
    Json granted = command.Grant(awards);
    Increase(standing.contribution_history, standing.contribution - contribution);
    Increase(club.fund, standing.fund - fund);

    const config::TbAlliance& levels = *command.tables.TbAlliance;
    // The price is that of the level being left, and one gift may pay for several levels. With
    // prices of 100 at level 1 and 120 at level 2, a fund of 250 takes a club from level 1 to
    // level 3 and leaves 30. At the highest level the fund just grows.
    while (club.level < levels.GetMaxLevel() && club.fund >= levels.Get(club.level).FundCost)
        club.fund -= levels.Get(club.level++).FundCost;
    SaveClub(command.world, club);
    return granted;
}

Json Donate(Command& command) {
    World& world = command.world;
    const Club club = OwnClub(command);
    AllianceParams& standing = command.player.alliance_params;
    const auto& row = Existing(command.tables.TbAllianceDonate->GetOrDefault(command.Int("donate_id")));
    // The wait runs from last_join, which Enrol sets anew each time, so changing clubs starts it
    // again.
    Require(world.now - standing.last_join >= world.Basic("donate_activate_after_join"), Code::NotReady);
    const int extra = StrengthOf(world, command.player).Whole("alliance_donate_expand");
    // The count is compared before it is raised. With 5 daily donations and 2 extra, the seventh
    // sees 6 and passes, and the eighth sees 7 and is refused.
    Require(standing.donate_times++ < world.Basic("alliance_daily_donate_times") + extra, Code::LimitReached);
    // The price is taken before Earn, because Earn saves the club.
    command.Spend(command.tables.TbItem->GetItemIdByResId(row.Resource), row.Amount);
    return Earn(command, club, config::ConfigUtil::GetRewards(row));
}

/// What stands in the way of the step up from that row, if anything does.
std::optional<Code> Obstacle(Command& command, const Club& club, const config::AllianceTechnologyConfig& row) {
    const config::TbAllianceTechnology& table = *command.tables.TbAllianceTechnology;
    // The order of these tests decides which refusal the client sees when several things stand in
    // the way.
    if (row.Level >= table.GetMaxLevelByTechnologyId(row.TechnologyId)) return Code::LimitReached;
    if (club.level < row.AllianceLevelRequirement) return Code::Locked;
    // Every other technology must have reached the level that the row asks for, not just one of
    // them.
    for (const std::string& other : table.GetTechnologyIds())
        if (other != row.TechnologyId &&
            base::ValueOr(command.player.alliance_params.technology, other) < row.RequireOtherTechnologyLevel)
            return Code::Locked;
    if (command.Owned(row.CostItem1) < row.CostAmount1) return Code::NotEnough;
    return std::nullopt;
}

Json Research(Command& command) {
    const Club club = OwnClub(command);
    const auto id = command.Arg<std::string>("technology_id");
    // This is a reference into the player's own map, so raising it is the research itself. The
    // club is only read for its level and needs no saving.
    int& level = command.player.alliance_params.technology[id];
    // The lambda captures the level by reference, so each call gives the row for the level reached
    // by then.
    const auto step = [&]() -> const config::AllianceTechnologyConfig& {
        return Existing(command.tables.TbAllianceTechnology->GetTechnologyByIdAndLevel(id, level));
    };
    // Only an obstacle to the first step is refused. A later one merely ends the batch, and the
    // steps already paid for stay.
    if (const std::optional<Code> code = Obstacle(command, club, step())) throw Refusal{*code};
    // Say a batch starts at level 3 with 250 of the cost item, and the next steps cost 100, 120
    // and 140. It pays 100 and 120, then stops at level 5 with 30 left.
    do {
        command.Spend(step().CostItem1, step().CostAmount1);
        ++level;
    } while (command.Flag("batch") && !Obstacle(command, club, step()));
    return nullptr;
}

Json Exchange(Command& command) {
    // The club itself is not needed. The call is there to refuse players who have none.
    OwnClub(command);
    AllianceParams& standing = command.player.alliance_params;
    const auto& goods = Existing(command.tables.TbAllianceStore->GetOrDefault(command.Int("goods_id")));
    const int amount = command.Int("amount", 1, kMostGoodsAtOnce);
    if (goods.Class != kUnlimitedGoods) {
        int& bought =
            CountOf(goods.Class == kWeeklyGoods ? standing.weekly_purchased : standing.daily_purchased, goods.Id);
        // The whole amount is added before the test, so an order is never filled in part. With a
        // limit of 10 and 8 bought, 2 more pass and 3 are refused. A limit of 0 means none, though
        // the purchases are still counted.
        Increase(bought, amount);
        Require(goods.LimitPurchase == 0 || bought <= goods.LimitPurchase, Code::LimitReached);
    }
    // The product is widened to 64 bits, as a price times 9999 may not fit an int.
    command.Spend(goods.ItemResource, std::int64_t{goods.Amount} * amount);
    return command.Grant(Times({{goods.ItemPurchase, goods.ItemAmount}}, amount));
}

// A sweep counts as one more of the day's average fights, whatever damage the client names.
Json FightBoss(Command& command) {
    World& world = command.world;
    Club club = OwnClub(command);
    AllianceParams& standing = command.player.alliance_params;
    const bool sweep = command.Flag("batch");
    const auto reported = command.Arg<double>("damage");
    // Written this way round, the test also refuses a NaN, for which every comparison is false.
    Require(reported >= 0, Code::BadRequest);
    Require(standing.boss_times < world.Basic("alliance_boss_times"), Code::LimitReached);
    // A sweep needs an earlier fight today to take an average from, and this also keeps the
    // division below from dividing by zero.
    Require(!sweep || standing.boss_times > 0, Code::NotReady);

    const config::EnemyConfig& boss = command.tables.TbEnemy->Get(world.Basic("alliance_boss_enemy_id"));
    const double life = base::ValueOr(boss.AttributeDict, "life");
    // The reported damage is capped at the boss's life before it becomes an int. A sweep after
    // fights of 1000 and 501 counts 1501 / 2 = 750. The number of fights must not be raised until
    // this is done.
    const int damage = sweep ? standing.boss_damage / standing.boss_times : base::ToInt(std::min(reported, life));
    ++standing.boss_times;
    Increase(standing.boss_damage, damage);
    Increase(club.boss_damage, damage);
    const std::string awards = command.tables.TbBasic->GetStringValue("alliance_boss_base_award").value_or("[]");
    return Earn(command, club, base::FromJson<Awards>(base::ParseJson(awards)));
}

Json ClaimBossRewards(Command& command) {
    const Club club = OwnClub(command);
    AllianceParams& standing = command.player.alliance_params;
    const int type = command.Int("award_type", kOwnDamage, kClubDamage);
    // The club's damage is the sum of what all its members dealt, and LoadClub has already cleared
    // that of an earlier day.
    const int damage = type == kOwnDamage ? standing.boss_damage : club.boss_damage;
    Awards awards;
    for (const config::AllianceBossConfig* row : command.tables.TbAllianceBoss->DataList()) {
        // One call pays every stage reached and not yet claimed. With stages at 100, 300 and 600,
        // a damage of 500 pays the first two, and the third stays open for a later call.
        if (row->RequirementType != type || damage < row->DamageRequirement) continue;
        if (Holds(standing.boss_stage_award, row->Id)) continue;
        standing.boss_stage_award.push_back(row->Id);
        std::ranges::copy(config::ConfigUtil::GetRewards(*row), std::back_inserter(awards));
    }
    Require(!awards.empty(), Code::NotReady);
    return Earn(command, club, awards);
}

} // namespace

// The keys are the command names that clients send, so they must not change with the functions'
// names.
void AddClubActivityCommands(Commands& commands) {
    commands["donate_resource"] = Donate;
    commands["upgrade_alliance_technology"] = Research;
    commands["exchange_award"] = Exchange;
    commands["fight_alliance_boss"] = FightBoss;
    commands["receive_alliance_boss_reward"] = ClaimBossRewards;
}

} // namespace backend
