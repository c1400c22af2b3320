// Every state key, once with a sound value and then with everything that a broken server might send.
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "playerdata/growth/TalentServerData.h"
#include "playerdata/growth/TemplateServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "playerdata/growth/WearableServerData.h"
#include "playerdata/progress/ChallengeServerData.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "playerdata/progress/IdleServerData.h"
#include "playerdata/progress/MilestoneServerData.h"
#include "playerdata/progress/RankTargetServerData.h"
#include "playerdata/progress/RoleParamsServerData.h"
#include "playerdata/progress/TaskIntegralServerData.h"
#include "playerdata/progress/TaskServerData.h"
#include "playerdata/shop/LottoServerData.h"
#include "playerdata/shop/MarketServerData.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "playerdata/shop/RechargeServerData.h"
#include "playerdata/shop/RmbGiftServerData.h"
#include "playerdata/social/AchievementTaskServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "playerdata/social/BlackMarketServerData.h"
#include "playerdata/social/MailServerData.h"
#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "server/records/InviteRecords.h"
#include "server/routing/ChildDataMap.h"
#include "server/routing/ItemServerData.h"
#include "tests/client/ScriptedServerTest.h"

namespace playerdata {
namespace {

using namespace server;
using base::Json;

// Total held of item 1001, summed over its rows: row 1 with 15 and row 2 with 4 read as 19. The
// item cases of the table all read this one number, so each shows its effect as a step: 10, 15,
// 19, 13, then 0 when a cost of 20 exceeds the 13 left, and 2 when row 1 is set anew.
int Owned() {
    return Block<ItemServerData>().GetItemAmountById(1001);
}
// Dereferences allianceRoot without a check, so the cases that call it stand after the "alliance"
// case. The reference is to the live list of the snapshot and is read again for each case.
const Records<Member>& Members() {
    return Snapshot().allianceRoot->Members;
}

// In this order: each builds on the ones before.
struct KeyCase {
    // A leading underscore marks a change to state that is already there; a key without one brings
    // the whole block. The underscore is not part of what goes on the wire.
    std::string key;
    // JSON text, not a parsed value, so that both tests parse it for themselves and neither can
    // alter what the other sees.
    const char* value;
    // A plain function pointer, which the lambdas of the table convert to because they capture
    // nothing. It is called only after the case has been applied, so it sees the state as it is
    // then.
    std::int64_t (*read)();
    // What `read` gives once this case and all those before it have been applied, not what the
    // case would give alone.
    std::int64_t expected;

    bool IsIncremental() const { return key.starts_with('_'); }
    // The bool serves as the number of characters to skip: "_cost" loses one and becomes {"cost":
    // ...}, while "main" loses none and stays {"main": ...}.
    Json State(const Json& content) const { return Json::object({{key.substr(IsIncremental()), content}}); }
};

// Wraps an expression so that it is evaluated late, and converts its bool, size or integer to the
// one return type of the table. A comma outside parentheses in the expression would split it into
// two macro arguments.
#define READ(expression) []() -> std::int64_t { return expression; }
// State carries over from row to row, so a row that is moved, dropped or added changes what later
// rows expect. Money goes 100, 90 after a cost of 10, 95 after a gain of 5, and 3 when "_main_to"
// sets it outright. In the alliance rows a change for user 5, who is no member, adds nobody;
// adding user 1 a second time makes three members, and removing user 1 takes both entries away,
// which leaves one.
const KeyCase kKeys[] = {
    {"main", R"({"money":100,"chapter":5})", READ(Player().money), 100},
    {"_cost", R"({"money":10})", READ(Player().money), 90},
    {"_main", R"({"money":5})", READ(Player().money), 95},
    {"_main_to", R"({"money":3})", READ(Player().money), 3},
    {"_energy", "8", READ(Player().energy), 8},
    {"item", R"([{"id":1,"item_id":1001,"amount":10}])", READ(Owned()), 10},
    {"_award", R"({"1001":5})", READ(Owned()), 15},
    {"_new_award", R"([{"id":2,"item_id":1001,"amount":4}])", READ(Owned()), 19},
    {"_item_cost", R"({"1001":6})", READ(Owned()), 13},
    {"_package_item_cost", R"({"1":20})", READ(Owned()), 0},
    {"_item", R"({"1":{"id":1,"item_id":1001,"amount":2}})", READ(Owned()), 2},
    {"wing", R"([{"wing_id":1,"bool_wear":true},{"wing_id":2}])", READ(Block<WingServerData>().GetWearing()), 1},
    {"_wing", R"([{"wing_id":2,"star":4}])", READ(Block<WingServerData>().GetWingDataById(2)->star), 4},
    {"_wing_wear", "[2]", READ(Block<WingServerData>().GetWearing()), 2},
    {"mount", R"([{"mount_id":3,"bool_wear":true},{"mount_id":4}])", READ(Block<MountServerData>().GetWearing()), 3},
    {"_mount", R"([{"mount_id":4,"star":5}])", READ(Block<MountServerData>().GetMountDataById(4)->star), 5},
    {"_mount_wear", "[4]", READ(Block<MountServerData>().GetWearing()), 4},
    {"equipment", R"([{"equipment_class":1,"equipment_id":9001,"params":{"break":2}}])",
     READ(Snapshot().equipment.at(0)->params.break_), 2},
    {"_equipment", R"({"1":{"equipment_class":1,"equipment_id":9002}})", READ(Snapshot().equipment.at(0)->equipment_id),
     9002},
    {"attribute", R"({"attribute":{"weapon_16_penetrate":6}})",
     READ(int(Block<AttributeServerData>().GetAttribute("weapon_16_penetrate"))), 6},
    {"_attribute", R"({"grade":70})", READ(Snapshot().attribute->grade), 70},
    {"rmb_gift", R"([{"id":1,"store_id":5}])", READ(Block<RmbGiftServerData>().Purchased(5)->id), 1},
    {"_rmb_gift", R"({"id":0,"store_id":5,"user_id":7})", READ(Snapshot().rmb_gift.at(0)->user_id), 7},
    {"black_market", R"({"refresh":1})", READ(Block<BlackMarketServerData>().ReadData()->refresh), 1},
    {"_black_market", R"({"goods_purchased":[4]})", READ(Block<BlackMarketServerData>().GoodsPurchased(4)), true},
    {"recharge", R"({"first_jade_id_done":[]})", READ(Block<RechargeServerData>().FirstRecharge(1)), true},
    {"_recharge", R"({"recharge_accumulated":30})", READ(Snapshot().recharge->recharge_accumulated), 30},
    {"lotto", R"([{"lotto_id":1,"minimum_times":2}])",
     READ(Block<LottoServerData>().GetLotto(1).Value()->minimum_times), 2},
    {"_lotto", R"({"lotto_id":1,"minimum_times":3})", READ(Snapshot().lotto.at(0)->minimum_times), 3},
    {"challenge", R"({"id":1})", READ(Block<ChallengeServerData>().ReadData()->id), 1},
    {"_challenge", R"({"id":2})", READ(Block<ChallengeServerData>().ReadData()->id), 2},
    {"talent", R"([{"talent_id":1},{"talent_id":2}])", READ(Block<TalentServerData>().TalentActivated(2)), true},
    {"_talent", R"([{"talent_id":1},null])", READ(Snapshot().talent.at(1)->talent_id), 1},
    {"sign", R"({"sign_times":1})", READ(Snapshot().sign->sign_times), 1},
    {"_signing", R"({"sign_times":2})", READ(Snapshot().sign->sign_times), 2},
    {"daily_params", R"([{"params_type":"idle_fast","points":1}])", READ(IdleServerData::DailyParams()), 1},
    {"_daily_params", R"([{"params_type":"idle_fast","points":2}])", READ(Snapshot().daily_params.at(0)->points), 2},
    {"received_public_mail", R"({"mail_received":[1]})", READ(Block<ReceivedPublicMailServerData>().GetIsReaded(1)),
     true},
    {"_received_public_mail", R"({"mail_deleted":[2]})", READ(Snapshot().received_public_mail->mail_deleted.at(0)), 2},
    {"mail", R"([{"id":1,"award":[[1001,5,""]]}])", READ(std::get<1>(Snapshot().mail.at(0)->award.at(0))), 5},
    {"public_mail", R"([{"id":9,"award":"[[2,100,\"x\"]]"}])",
     READ(std::get<1>(Block<MailServerData>().GetMailById(9, true)->award.at(0))), 100},
    {"_mails", R"([{"id":2},{"id":3}])", READ(Snapshot().mail.size()), 3},
    {"_mail", R"({"id":4})", READ(Snapshot().mail.size()), 4},
    {"_mail_modify", R"([{"id":4,"bool_read":1}])", READ(Snapshot().mail.at(3)->bool_read), 1},
    {"_mail_clear", "0", READ(Snapshot().mail.size()), 3},
    {"task", R"([{"task_type":"a","daily_times":1}])",
     READ(Block<TaskServerData>().GetTaskByTaskType("a")->daily_times), 1},
    {"_task", R"([{"task_type":"a","daily_times":2}])", READ(Snapshot().task.at(0)->daily_times), 2},
    {"task_integral", R"([{"time_type":"daily","points":1}])",
     READ(Block<TaskIntegralServerData>().ReadData().at("daily")->points), 1},
    {"_task_integral", R"({"time_type":"daily","points":2})",
     READ(Block<TaskIntegralServerData>().ReadData().at("daily")->points), 2},
    {"role_params", R"({"total_login":1})", READ(Block<RoleParamsServerData>().ReadData()->total_login), 1},
    {"_role_params", R"({"total_login":2})", READ(Block<RoleParamsServerData>().ReadData()->total_login), 2},
    {"achievement_task", "[1]", READ(Block<AchievementTaskServerData>().ContainId(1)), true},
    {"_achievement_task", "2", READ(Block<AchievementTaskServerData>().ContainId(2)), true},
    {"on_sale", R"([{"on_sale_id":1,"purchase_times":1}])",
     READ(Block<OnSaleServerData>().GetOnSale(1).Value()->purchase_times), 1},
    {"_on_sale", R"({"on_sale_id":1,"purchase_times":2})", READ(Snapshot().on_sale.at(0)->purchase_times), 2},
    {"market", R"({"daily_purchased":[[5,1],[5,2]]})",
     READ(Block<MarketServerData>().GetPurchaseLimit("daily_purchased", 5)), 1},
    {"_market", R"({"goods":[[7,3]]})", READ(Snapshot().market->goods.at(0).second), 3},
    {"advertisement", R"([{"advertisement_id":7,"times":1}])",
     READ(Block<AdvertisementServerData>().GetRemainedTime(7, 3)), 2},
    {"_advertisement", R"({"advertisement_id":7,"times":5})",
     READ(Block<AdvertisementServerData>().GetRemainedTime(7, 3)), 0},
    {"equipment_cell", R"([{"equipment_class":1,"strengthen_level":1}])",
     READ(Block<EquipmentCellServerData>().GetMinLevelInEquipments()), 1},
    {"_equipment_cell", R"({"equipment_class":1,"strengthen_level":2})",
     READ(Snapshot().equipmentCell.at(0)->strengthen_level), 2},
    {"template", R"([{"template_id":2,"active":1}])", READ(Block<TemplateServerData>().GetCurrentTemplate()), 2},
    {"_template", R"([{"template_id":2},{"template_id":3,"active":1}])",
     READ(Block<TemplateServerData>().GetCurrentTemplate()), 3},
    {"chapter_challenge", R"({"stage_cleared":[1]})", READ(Block<ChapterChallengeServerData>().IsChallengeFinished(1)),
     true},
    {"_chapter_challenge", R"({"stage_award":[4]})", READ(Snapshot().chapter_challenge->stage_award.at(0)), 4},
    {"weapon", R"([{"weapon_id":1,"level":3}])", READ(Block<WeaponServerData>().GetWeaponLevel(1)), 3},
    {"_weapon", R"([{"weapon_id":1,"level":4}])", READ(Snapshot().weapon.at(0)->level), 4},
    {"idle", R"({"canteen_meal":[1,2]})", READ(Block<IdleServerData>().GetStoredMealCount()), 2},
    {"_idle", R"({"rewards":[[1,6,""]]})", READ(Block<IdleServerData>().GetData().at(0).second), 6},
    {"_energy_update", "77", READ(Snapshot().idle->energy_update), 77},
    {"user_chapter", R"({"distance":1})", READ(Snapshot().user_chapter->distance), 1},
    {"_user_chapter", R"({"distance":2})", READ(Snapshot().user_chapter->distance), 2},
    {"alliance", R"({"alliance":{"level":2}})", READ(Block<AllianceServerData>().GetAllianceLevel()), 2},
    {"_alliance", R"({"level":3})", READ(Snapshot().allianceRoot->Alliance->level), 3},
    {"_members", R"([{"user_id":1}])", READ(Members().size()), 1},
    {"_alliance_member", R"([{"user_id":1},{"user_id":2}])", READ(Members().size()), 2},
    {"_alliance_member_change", R"([{"user_id":2,"level":9},{"user_id":5}])", READ(Members().back()->level), 9},
    {"_alliance_member_add", R"([{"user_id":1}])", READ(Members().size()), 3},
    {"_alliance_member_minus", R"({"user_id":1})", READ(Members().size()), 1},
    {"_captain_miss", "true", READ(Snapshot().allianceRoot->Captain_Miss), true},
    {"_alliance_params", R"({"daily_purchased":[[3],[5,2],[5,9]]})",
     READ(Block<AllianceServerData>().GetAllianceStorePurchased(5)), 2},
    {"_alliance_business", R"([{"profit_detail":[{"Item1":1,"Item2":8}]}])",
     READ(Block<AllianceServerData>().Businesses().at(0)->profit_detail.at(0).Item2), 8},
    {"spirit", R"({"star":1})", READ(Snapshot().spirit->star), 1},
    {"_spirit", R"({"star":2})", READ(Snapshot().spirit->star), 2},
    {"avatar", R"([{"id":1,"avatar_type":"title","star":1}])", READ(Snapshot().avatar.at(0)->star), 1},
    {"_avatar", R"([{"id":1,"avatar_type":"title","star":2}])", READ(Snapshot().avatar.at(0)->star), 2},
    {"paid_item", R"([{"item_type":"popup_bag","item_id":1}])",
     READ(Block<PaidItemServerData>().GetIsPurchased_PopupBag(1)), true},
    {"_paid_item", R"([{"item_type":"permit","item_id":1,"level":6}])",
     READ(Block<PaidItemServerData>().GetPermitStep(1)), 6},
    {"milestone", R"([{"rank_target_id":1,"user_id":4,"head_frame":2}])",
     READ(Block<MilestoneServerData>().CheckIsGet(1)->user_id), 4},
    {"rank_target", R"({"rank_target_ids":[1]})", READ(Block<RankTargetServerData>().IsClaimed(1)), true},
    {"_rank_target", R"({"rank_target_ids":[2]})", READ(Snapshot().rank_target->rank_target_ids.at(0)), 2},
    {"service_date", "1700000000", READ(Snapshot().service_date), 1700000000},
    {"hero", R"([{"hero_id":1,"bool_wear":true}])", READ(Block<HeroServerData>().CurWearHero()->hero_id), 1},
    {"_hero", R"([{"hero_id":1,"level":5}])", READ(Snapshot().hero.at(0)->level), 5},
    {"invite_state", R"({"id":1})", READ(Snapshot().invite_state->id), 1},
    {"invite", R"([{"id":1}])", READ(Snapshot().invite.size()), 1},
    {"_invite_state", R"({"id":2})", READ(Snapshot().invite_state->id), 2},
    {"_invite", R"([{"id":2},{"id":3}])", READ(Snapshot().invite.size()), 2},
};
#undef READ

// The value with each of its parts in turn, and then the whole, replaced by `poison`.
std::vector<Json> Poisoned(const Json& value, const Json& poison) {
    // One variant for each node of the value, the inner ones first. With null as poison, {"a":[1]}
    // gives {"a":[null]}, then {"a":null}, then null.
    std::vector<Json> variants;
    // Only arrays and objects have parts. A scalar, or an empty container, yields a single
    // variant, the poison itself, and this ends the recursion.
    if (value.is_structured()) {
        // For an array, items() gives the index as text, which is why it is turned back into a
        // number below; indexing an array with a string would throw.
        for (const auto& item : value.items()) {
            for (const Json& part : Poisoned(item.value(), poison)) {
                // A full copy of the value in which just one part is then changed, so the other
                // parts stay sound and a failure points to a single place. The reference is used
                // at once, because the next emplace_back may move the elements.
                Json& variant = variants.emplace_back(value);
                (value.is_array() ? variant[std::stoul(item.key())] : variant[item.key()]) = part;
            }
        }
    }
    variants.push_back(poison);
    return variants;
}

// Both tests start from a logged-in player and an equipment table that holds the two ids the
// equipment cases use, 9001 and 9002.
class StateKeys : public tests::ScriptedServerTest {
protected:
    StateKeys() {
        UseTables({{"TbEquipment", "EquipmentId\n9001\n9002"}});
        LogIn();
    }
};

// Takes each case through a real request and reply rather than straight to the dispatcher, so the
// path through the transport is tested together with the block that stores the value.
TEST_F(StateKeys, EachReachesItsBlockFromTheWire) {
    // Serves two ends: it collects the distinct keys for the final counts, and its size numbers
    // the replies. A key goes in only at the end of its round, so the first reply carries 0 as its
    // "done", the second 1, and so on without a gap.
    std::set<std::string> covered;
    for (const KeyCase& entry : kKeys) {
        const Json state = entry.State(base::ParseJson(entry.value));
        // The transport applies what stands under "incremental" by itself, while "data" is only
        // handed to the callback, so the kind of key decides under which member the state travels.
        const Json reply{
            {"status", true}, {"done", covered.size()}, {entry.IsIncremental() ? "incremental" : "data", state}};
        Answer("/game/update_resource", base::WriteJson(reply));
        // A whole block has to be dispatched here by hand, since the transport leaves "data" to
        // the caller. For an incremental key the callback does nothing; dispatching there as well
        // would count a gain or a cost twice.
        Api().update_resource([&](const Json& data) {
            if (!entry.IsIncremental()) Hall().Dispatcher(data, false, "get_character_info");
        });
        // The read below needs the reply to have arrived and to have been applied; without this
        // wait it would still see the state of the case before.
        Settle();
        EXPECT_EQ(entry.read(), entry.expected) << entry.key;
        covered.insert(entry.key);
    }
    // A key that is listed twice enters the set once and leaves this count short.
    EXPECT_EQ(covered.size(), 98u);
    // Ties the table to the dispatcher's own map: a key registered there without a case here makes
    // the two counts differ. Only the numbers are compared; that the names agree follows from the
    // reads above.
    EXPECT_EQ(ChildDataMap::ChildMaps().size(), covered.size());
}

// Puts every poison in the place of every part of every value. {"money":100,"chapter":5} has three
// nodes, itself included, and there are twelve poisons, so that one case makes 36 dispatches.
TEST_F(StateKeys, NoValueOfTheWrongKindOrSizeBringsTheClientDown) {
    // Covers the wrong kinds, a fraction, both ends of a 32-bit integer, a number far beyond any
    // integer, and containers that are empty or hold only null or another empty one.
    const Json poisons =
        base::ParseJson(R"([null, true, "x", 0.5, 2147483647, -2147483648, 1e300, [], {}, [null], [[]], {"1":null}])");
    int refused = 0;
    for (const KeyCase& entry : kKeys) {
        const Json sound = base::ParseJson(entry.value);
        for (const Json& poison : poisons) {
            for (const Json& value : Poisoned(sound, poison)) {
                // A JsonError is an accepted answer to a bad value, and so is taking the value
                // without complaint. Any other exception leaves the loop and fails the test.
                try {
                    Hall().Dispatcher(entry.State(value), entry.IsIncremental(), "get_character_info");
                } catch (const base::JsonError&) {
                    ++refused;
                }
            }
        }
        // Brings the sound value in after the poisoned ones, because later cases build on this
        // block. It stands outside the try, so a block that can no longer take a good value fails
        // the test.
        Hall().Dispatcher(entry.State(sound), entry.IsIncremental(), "get_character_info");
        // Drops what the poisoned values wrote to the log, which would otherwise pile up over the
        // whole table.
        logLines.clear();
    }
    // Shows that some poison did reach the parsing. A dispatcher that ignored its input would
    // throw nothing and pass the loop unnoticed.
    EXPECT_GT(refused, 0);
    // The number depends on which poisoned ids get looked up, so it is taken as it stands. It is
    // read before the login below, which is therefore not covered by it.
    expectedExceptions = base::CaughtExceptionCount(); // Red dots that met an id without a row.

    // After all that, a new login must still replace the player's data: money reads 12 whatever
    // the poisoned values left behind.
    LogIn(R"({"main":{"money":12}})");
    EXPECT_EQ(Player().money, 12);
}

} // namespace
} // namespace playerdata
