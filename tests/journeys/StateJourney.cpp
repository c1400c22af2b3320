// However the state is changed, the client's blocks must end up as a fresh login would fill them.
#include "backend/Server.h"
#include "backend/commands/Families.h"
#include "backend/state/Snapshot.h"
#include "config/content/AllianceTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/StoreTables.h"
#include "config/content/TaskTables.h"
#include "server/commands/WebApi.h"
#include "server/records/ProgressRecords.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/ChildDataMap.h"
#include "server/routing/MainSceneData.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/client/ClientState.h"
#include "tests/client/JourneyTest.h"

namespace {

using base::Json;

// Sends random commands to the server, lets the client take in each reply, and then asks whether
// its state equals that of a new login. The parameter seeds the random numbers, so a failing seed
// can be run again with the same choices.
struct StateJourney : tests::JourneyTest, testing::WithParamInterface<int> {
    // Takes the field of a random entry, or 0 when the list is empty. Range leaves out its upper
    // bound, so size() never comes up as an index. std::invoke lets field be a member pointer, as
    // for items, or a function, as in AnyId.
    template <class List, class Field>
    int AnyOf(const List& list, Field field) {
        return list.empty() ? 0 : std::invoke(field, list[random.Range(0, static_cast<int>(list.size()))]);
    }
    template <class Table>
    int AnyId(const Table& table) {
        return AnyOf(table->DataList(), [](const auto* row) { return row->Id; });
    }

    // Likely values for every member of every command; each handler takes the ones it knows.
    Json RandomBody() {
        const backend::World& world = driver.GetServer()->GetWorld();
        const config::Tables& tables = *world.tables;
        const backend::Player player = Stored();
        // Both ends are included: the 1 added makes up for the bound that Range leaves out. So
        // upTo(2) == 1 holds half of the time and upTo(3) > 1 two times in three.
        const auto upTo = [&](int last) { return random.Range(1, last + 1); };
        const int stack = AnyOf(player.item, &backend::Item::id), item = AnyOf(player.item, &backend::Item::item_id);
        const config::StoreConfig& product = tables.TbStore->Get(AnyId(tables.TbStore));
        const int awards[] = {AnyId(tables.TbChapterBox), AnyId(tables.TbTaskIntegral), AnyId(tables.TBFirstRecharge),
                              AnyId(tables.TbChapterChallenge)};
        // The entries of a braced list are evaluated in the order written, so a seed draws the
        // same values on each run. Adding, removing or moving an entry that draws shifts the draws
        // after it, and the seed then stands for another stream. The id and the price of the
        // product come from one row, so that they agree.
        return {{"amount", 1},
                {"times", 1},
                {"batch", upTo(2) == 1},
                {"status", upTo(3) > 1},
                {"confirm", true},
                {"bool_advertisement", upTo(3) == 1},
                {"use_lock", upTo(2) == 1},
                {"type", "item"},
                {"chapter", player.main.chapter},
                {"distance", upTo(200)},
                {"kill_monster", 500},
                {"kill_warden", 1},
                {"kill_boss", 1},
                {"award_id", awards[random.Range(0, 4)]},
                {"challenge_id", awards[3]},
                {"task_id", AnyId(tables.TbTask)},
                {"day", upTo(7)},
                {"goods_id", upTo(2) == 1 ? AnyId(tables.TbMarket) : AnyId(tables.TbAllianceStore)},
                {"goods_index", AnyId(tables.TbOnSale)},
                {"lotto_id", AnyId(tables.TbLotto)},
                {"gift_id", upTo(7)},
                {"fund_type", upTo(3)},
                {"permit_id", upTo(3)},
                {"timestamp", AnyOf(player.idle.canteen_meal, std::identity())},
                {"package_item_id", stack},
                {"package_item_ids", {stack}},
                {"item_id", item},
                {"item_ids", {item, item, item}},
                {"choices", Json::array({{0, 1}})},
                {"equipment_class", upTo(6)},
                {"index", upTo(5) - 1},
                {"template_id", upTo(3)},
                {"talent_id", tables.TbTalent->DataList().at(player.talent.size())->Id},
                {"weapon_id", upTo(16)},
                {"hero_id", upTo(4)},
                {"avatar_type", upTo(2) == 1 ? "character_skin" : "blade_skin"},
                {"avatar_id", 100 + upTo(4)},
                {"mail_id", upTo(2) == 1 ? upTo(2) : AnyOf(player.mail, &backend::Mail::id)},
                {"mail_type", 0},
                {"user_id", player.main.id - upTo(5)},
                {"name", "N" + std::to_string(upTo(99))},
                {"alliance_id", upTo(3)},
                {"alliance_name", "C" + std::to_string(upTo(99))},
                {"notice", "Hello"},
                {"threshold", upTo(5)},
                {"donate_id", upTo(3)},
                {"technology_id", "technology_" + std::to_string(upTo(5))},
                {"damage", 50000},
                {"award_type", upTo(2)},
                {"password", world.secrets.orderPassword},
                {"jade_id", product.Id},
                {"money", product.Rmb},
                {"order_id", upTo(1 << 30)}};
    }

    // Posts a command by its name, past the client's pages, and hands the reply to OnRequestSucc
    // so that the client takes it in. The callback writes to a local variable, so Send must not
    // return before the reply has come. An empty optional means no reply yet, and a reply without
    // a status counts as refused.
    bool Send(const std::string& command, const Json& body) {
        std::optional<bool> accepted;
        shell::CustomGameEntry::HttpRequestManager()->HttpPostRequest(
            command, body.dump(), [&](int httpCode, const Json& reply) {
                server::Api().OnRequestSucc(httpCode, reply, {}, {}, false, false);
                accepted = base::MemberOr(reply, "status", false);
            });
        driver.Until([&] { return accepted.has_value(); }, "a reply");
        return *accepted;
    }

    base::Random random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(StateJourney, IncrementsAloneLeaveTheClientAsAFreshLoginWould) {
    // The player gets some of every item, 50000 of each resource and 12 of the rest, so that few
    // commands fail for want of something to spend.
    Edit([](backend::Command& command) {
        for (const config::ItemConfig* item : command.tables.TbItem->DataList())
            command.Grant({{item->ItemId, item->ResourceType == "resource" ? 50000 : 12}});
    });
    EnterHall(6, 20);

    backend::Commands commands = backend::AllCommands();
    commands.erase("get_character_info"); // It would put right whatever had gone wrong.
    std::set<std::string> accepted;
    for (int sent = 0; sent < 400; ++sent) {
        const std::string& command =
            std::next(commands.begin(), random.Range(0, static_cast<int>(commands.size())))->first;
        if (Send(command, RandomBody())) accepted.insert(command);
    }
    // If nearly all commands were refused, the client would hardly change and the comparison below
    // would pass without showing anything. So more than half of the different commands must have
    // been accepted at least once.
    EXPECT_GT(accepted.size(), commands.size() / 2) << "the stream no longer exercises the server";

    // Taken before the relaunch, which starts the client anew. The diff lists the changes that
    // turn one state into the other, so an empty one means equality and a failure prints the paths
    // that differ.
    const Json held = tests::ClientState();
    driver.Relaunch();
    Play("login");
    EXPECT_EQ(Json::diff(held, tests::ClientState()), Json::array());
}

INSTANTIATE_TEST_SUITE_P(Seeds, StateJourney, testing::Values(1, 2));

struct NewsJourney : tests::JourneyTest {
    static bool Lit(server::ERedDotSingleType dot) { return server::Hall().RedDotManager().CheckRedDot(dot); }

    // Waits until no request is pending, so send may start several, as the loop over milestones
    // does. It is a plain function pointer, so the lambdas passed in cannot capture anything.
    void Await(void (*send)()) {
        send();
        driver.Until([] { return shell::CustomGameEntry::HttpRequestManager()->PostRequestMap.empty(); }, "a reply");
    }
};

TEST_F(NewsJourney, TheSnapshotHasEveryFullKeyAndChangesReachTheDotsThatWaitForThem) {
    using enum server::ERedDotSingleType;
    EnterHall(6, 20);
    const Json snapshot = backend::Snapshot(driver.GetServer()->GetWorld(), Stored());
    // Keys that begin with an underscore are exempt; each other key in the client's map must be in
    // the snapshot.
    for (const auto& [key, route] : server::ChildDataMap::ChildMaps())
        EXPECT_TRUE(key.starts_with('_') || snapshot.contains(key)) << key;

    Await([] { server::Api().receive_mail_batch(0); });
    // The dot must be out first, or the new mails could not be seen to light it; hence the ASSERT.
    ASSERT_FALSE(Lit(Mail));
    Edit([](backend::Command& command) {
        for (const char* title : {"One", "Two"})
            command.player.mail.push_back({command.player.NewRecordId(), 0, command.world.now, title});
    });
    EXPECT_TRUE(Lit(Mail));

    ASSERT_TRUE(Lit(ChapterMilestone));
    Await([] {
        for (const auto& reached : server::Snapshot().milestone)
            if (reached->rank_type == "chapter") server::Api().get_users_rank_award(reached->rank_target_id);
    });
    EXPECT_FALSE(Lit(ChapterMilestone));

    int heard = 0;
    base::Scope listening;
    // The listener refers to heard, which is declared before listening and so outlives it. One
    // grant must be heard exactly once, neither lost nor told twice.
    shell::DataUtil::RegisterIncreEvent(server::EFirstType::Main, {listening, [&](const base::Any& sender) {
                                                                       ++heard;
                                                                       return sender;
                                                                   }});
    Give({{backend::kMoney, 1}});
    EXPECT_EQ(heard, 1);
}

} // namespace
