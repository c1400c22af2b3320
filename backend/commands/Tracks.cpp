// Funds and passes. Each has a free track and two paid ones, with a reward on each at every step. A fund moves on with
// the player's level or chapter; a pass with its own experience, and it begins anew every month.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "config/ConfigUtil.h"
#include "config/content/OfferTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

constexpr auto kFund = "fund", kPermit = "permit";
constexpr int kExpPerUnit = 100;

/// Pays the rows that are reached and unclaimed, on every track that the player holds.
template <class Row, class Reached>
base::Json ClaimSteps(Command& command, std::string_view type, const config::RowList<Row>& rows, Reached isReached) {
    Awards awards;
    for (const Row* row : rows) {
        PaidItem* track = FindPaidItem(command.player, type, row->FundId, row->PaidType);
        if (!track || !isReached(*row) || Holds(track->award_done, row->Step)) continue;
        track->award_done.push_back(row->Step);
        std::ranges::copy(config::ConfigUtil::GetRewards(*row), std::back_inserter(awards));
    }
    Require(!awards.empty(), Code::NotReady);
    return command.Grant(awards);
}

bool IsFundFinished(Command& command, int fundId) {
    return std::ranges::all_of(Existing(command.tables.TbFund->GetFundDatasByFundId(fundId)), [&](const auto* row) {
        const PaidItem* track = FindPaidItem(command.player, kFund, fundId, row->PaidType);
        return track && Holds(track->award_done, row->Step);
    });
}

base::Json GetFundAwards(Command& command) {
    const auto& rows = Existing(command.tables.TbFund->GetFundDatasByFundId(command.Int("fund_type")));
    const config::FundConfig& first = *rows.front();
    Require(first.PreFundId == 0 || IsFundFinished(command, first.PreFundId), Code::Locked);
    const int reached = Existing(base::FindJsonField<int>(command.player.main, first.RequirementType));
    return ClaimSteps(command, kFund, rows, [&](const config::FundConfig& row) { return row.Level <= reached; });
}

base::Json GetPermitAwards(Command& command) {
    const int id = command.Int("permit_id");
    const int level = Existing(FindPaidItem(command.player, kPermit, id)).level;
    return ClaimSteps(command, kPermit, Existing(command.tables.TbPermit->GetPermitDatasByFundId(id)),
                      [&](const config::PermitConfig& row) { return row.Step <= level; });
}

/// The free track carries the level. Gives what was too much for the top one.
std::int64_t AddExp(const config::TbPermit& table, PaidItem& pass, std::int64_t exp) {
    for (exp += std::exchange(pass.exp, 0); pass.level < table.GetMaxStep(pass.item_id); ++pass.level) {
        const int needed = table.GetExp(pass.item_id, pass.level + 1);
        if (exp < needed) {
            pass.exp = static_cast<int>(exp);
            return 0;
        }
        exp -= needed;
    }
    return exp;
}

base::Json PurchasePermitExp(Command& command) {
    const int id = command.Int("permit_id");
    const std::int64_t units = command.Int("amount", 1);
    PaidItem& pass = Existing(FindPaidItem(command.player, kPermit, id));
    Require(DayOfMonth(command.world.now) > command.world.Basic("permit_exp_days"), Code::NotReady);
    Require(AddExp(*command.tables.TbPermit, pass, units * kExpPerUnit) == 0, Code::LimitReached);
    command.Spend(kJade, units * command.world.Basic("permit_" + std::to_string(id) + "_100_exp_jade_cost"));
    return nullptr;
}

} // namespace

void EnsureFreeTracks(Command& command) {
    const auto ensure = [&](const char* type, const auto& offers) {
        for (const auto& [id, rows] : offers)
            if (!FindPaidItem(command.player, type, id))
                command.player.paid_item.push_back({.item_type = type, .item_id = id});
    };
    ensure(kFund, command.tables.TbFund->FundFundIdDic);
    ensure(kPermit, command.tables.TbPermit->PermitFundIdDic);
}

// The client fetches its whole state at midnight, and so learns that the paid tracks are gone.
void EndPassSeason(Player& player) {
    std::erase_if(player.paid_item, [](const PaidItem& held) { return held.item_type == kPermit; });
}

void GainPassExp(Command& command, Pass pass, double times) {
    const int id = static_cast<int>(pass);
    const int each = command.tables.TbBase->Get("permit_" + std::to_string(id) + "_exp").IntValue;
    if (PaidItem* track = FindPaidItem(command.player, kPermit, id))
        AddExp(*command.tables.TbPermit, *track, std::llround(each * times));
}

void AddTrackCommands(Commands& commands) {
    commands["get_fund_award_batch"] = GetFundAwards;
    commands["get_permit_award_batch"] = GetPermitAwards;
    commands["purchase_permit_exp"] = PurchasePermitExp;
}

} // namespace backend
