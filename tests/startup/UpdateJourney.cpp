// The whole game in updatable mode, with its content coming over real HTTP from a server on loopback: a tuning value
// that the content server has changed is announced, downloaded and then played with, a pack of the update that fails
// in use is told of, and a chapter table of the update that no run can be set up from is taken back at the first
// run, which costs nothing.
#include "backend/Command.h"
#include "base/Files.h"
#include "battle/rules/data/BattleInterfaceData.h"
#include "config/content/ChapterTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/ConfigComponent.h"
#include "config/loading/GameTables.h"
#include "config/table/ConfigByteBuffer.h"
#include "engine/asset/Assets.h"
#include "engine/net/Transport.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceList.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/ProcedureUpdateResources.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/TableSwap.h"
#include "tests/startup/Device.h"

#include <regex>

#include <pugixml.hpp>

namespace startup {
namespace {

// Takes what is asked of the content server to a real one on loopback, and the rest to the game's server in this
// process.
class ContentLine : public engine::Transport {
public:
    // Counts in `starts` each run that is asked of the game's server.
    ContentLine(std::unique_ptr<engine::Transport> direct, ContentServer& content, int* starts = nullptr)
        : m_direct(std::move(direct)), m_sockets(engine::MakeSocketTransport()), m_content(content), m_starts(starts) {}

    void Open(std::shared_ptr<engine::SocketChannel> channel) override { m_direct->Open(std::move(channel)); }

    void Start(std::shared_ptr<engine::HttpTransfer> transfer) override {
        const std::string& url = transfer->request.url;
        const size_t content = url.find(ContentServer::Address(""));
        if (m_starts && url.ends_with("/chapter_start")) ++*m_starts;
        if (content == url.npos) return m_direct->Start(std::move(transfer));
        transfer->request.url = m_content.Url(url.substr(content));
        m_sockets->Start(std::move(transfer));
    }

    void Poll() override {
        m_content.Poll();
        m_direct->Poll();
        m_sockets->Poll();
    }

private:
    std::unique_ptr<engine::Transport> m_direct;
    std::unique_ptr<engine::Transport> m_sockets;
    ContentServer& m_content;
    int* m_starts;
};

// Offers the packed tuning table with one value changed, and a table list that names it, and the packed resources
// with one more pack. It comes first, so that the content server is there before the client launches.
struct ChangedContent {
    static constexpr const char* kKey = "battle_silver_coin_initial_value";
    static constexpr int kValue = 77;

    ChangedContent() {
        const std::string kList = "TableConfig/ConfigVersion.xml";
        pugi::xml_document list;
        list.load_string(ContentServer::Original(kList).c_str());
        pugi::xml_node entry = list.child("Root").find_child_by_attribute("name", "tolv_tbbasic.bytes");

        config::ConfigByteBuffer original(ContentServer::Original(
            fmt::format("TableConfig/Datas/tolv_tbbasic.{}.bytes", entry.attribute("hashCode").value())));
        const config::TbBasic packed(original);
        config::ConfigByteWriter table;
        table.WriteSize(static_cast<int>(packed.DataList().size()));
        for (const auto& row : packed.DataList()) {
            table.WriteInt(row->Id);
            table.WriteString(row->Type);
            table.WriteString(row->Remark);
            table.WriteInt(row->Type == kKey ? kValue : row->IntValue);
            table.WriteFloat(row->FloatValue);
            table.WriteString(row->StringValue);
        }
        const std::string bytes = table.Bytes();
        const int hash = framework::HashCodeOf(bytes);

        list.child("Root").first_attribute() = hash;
        entry.attribute("hashCode") = hash;
        std::ostringstream text;
        list.save(text);
        content.Offer(kList, text.str());
        const std::string file = fmt::format("TableConfig/Datas/tolv_tbbasic.{}.bytes", hash);
        content.Offer(file, bytes);
        address = ContentServer::Address(file);

        framework::ResourceList resources = ContentServer::ShippedResources();
        content.OfferPack(resources, "news", {{"Texts/news", "hello"}});
        resources.Version ^= 1;
        content.OfferResources(resources);
    }

    ContentServer content;
    std::string address;
};

class UpdateJourney : protected ChangedContent, public tests::JourneyTest {
protected:
    UpdateJourney()
        : JourneyTest({.client = {.resources = app::Resources::Updatable},
                       .line = [this](std::unique_ptr<engine::Transport> direct) {
                           return std::make_unique<ContentLine>(std::move(direct), content);
                       }}) {}
};

TEST_F(UpdateJourney, TheFirstRunStartsWithTheSilverThatTheUpdateBrought) {
    driver.Until([] { return drive::Driver::CanTap("m_Btn_Sure"); }, "the update notice");
    EXPECT_THAT(TextOf("m_TxtM_Content"), testing::StartsWith("Update size is "));
    Play("tap m_Btn_Sure \n login \n until procedure ProcedureBattle");
    EXPECT_EQ(content.CountOf(address), 1);
    EXPECT_EQ(Play("state")["run"]["coins"], kValue);
}

// A pack of the update set aside in use after the update's notice, on the way to the login, is told of over the login.
// The publisher's SDK logs in by itself, and the first run that follows closes every form: the notice comes back over
// the run, until the player answers it.
TEST_F(UpdateJourney, APackSetAsideOnTheWayToTheLoginIsToldOfUntilTheNoticeIsAnswered) {
    driver.Until([] { return drive::Driver::CanTap("m_Btn_Sure"); }, "the update notice");
    const base::Vec2 sure = drive::Driver::PointOn("m_Btn_Sure");
    driver.Press(sure);
    driver.Release(sure);
    driver.Until([] { return engine::Assets::Read("Texts/news").has_value(); }, "the update's pack");
    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedureUpdateResources");
    ASSERT_TRUE(GameEntry::Resource()->SetAside("Texts/news", "a test"));

    const auto told = [] {
        return IsOpen("UIDialogForm") && Shows("m_TxtM_Content") && TextOf("m_TxtM_Content") == kSetAsideNotice;
    };
    driver.UntilForm("UILoginForm");
    driver.Until(told, "the notice over the login", 5);
    Play("until procedure ProcedureBattle");
    driver.Until(told, "the notice over the run", 5);
    Play("tap m_Btn_Sure");
    driver.Until([] { return !IsOpen("UIDialogForm"); }, "the notice to close", 5);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
}

// The chapter table as written, with the terrain of its first two chapters left blank, as a tool other than the packer
// may make it: it names no row that another table lacks, and reads, and yet no run of those chapters can be set up.
// Offered as an update, rightly listed.
struct BlankTerrainContent {
    // With `renamedTerrain`, the terrain table of the update too, its first terrain renamed "Pasture".
    explicit BlankTerrainContent(bool renamedTerrain = false) {
        const std::string bytes = tests::TableFromSheet<config::ChapterConfig>("TbChapter", [](std::string sheet) {
            return std::regex_replace(sheet, std::regex("\n([12]),([^,]*),1,"), "\n$1,$2,,");
        });
        const std::string kList = "TableConfig/ConfigVersion.xml";
        pugi::xml_document list;
        list.load_string(ContentServer::Original(kList).c_str());
        hash = Offer(list, "tolv_tbchapter", bytes);
        address = ContentServer::Address("TableConfig/Datas/tolv_tbchapter." + hash + ".bytes");
        if (renamedTerrain)
            Offer(list, "tolv_tbterrain",
                  tests::TableFromSheet<config::TerrainConfig>("TbTerrain", [](std::string sheet) {
                      return std::regex_replace(sheet, std::regex("\n1,Meadow,"), "\n1,Pasture,");
                  }));
        std::ostringstream text;
        list.save(text);
        content.Offer(kList, text.str());
    }

    // Lists the table's bytes under their hash code, which it answers, and serves them there.
    std::string Offer(pugi::xml_document& list, const std::string& file, const std::string& bytes) {
        const std::string hash = std::to_string(framework::HashCodeOf(bytes));
        list.child("Root").first_attribute() = hash.c_str();
        list.child("Root").find_child_by_attribute("name", (file + ".bytes").c_str()).attribute("hashCode") =
            hash.c_str();
        content.On(ContentServer::Address("TableConfig/Datas/" + file + "." + hash + ".bytes"),
                   ContentServer::Reply{.body = bytes});
        return hash;
    }

    // What the client's line is made of. The journey that holds this is still being built as the client makes its line,
    // so the line reaches the content through this part of it, which is whole by then.
    auto Line() {
        return [self = this](std::unique_ptr<engine::Transport> direct) {
            return std::make_unique<ContentLine>(std::move(direct), self->content, &self->starts);
        };
    }

    ContentServer content;
    std::string hash, address;
    int starts = 0;
};

class BlankTerrainJourney : protected BlankTerrainContent, public tests::JourneyTest {
protected:
    explicit BlankTerrainJourney(bool renamedTerrain = false)
        : BlankTerrainContent(renamedTerrain),
          JourneyTest({.client = {.resources = app::Resources::Updatable}, .line = Line()}) {}

    void TakeTheUpdate() {
        driver.Until([] { return drive::Driver::CanTap("m_Btn_Sure"); }, "the update notice");
        Play("tap m_Btn_Sure");
    }
    static bool Told() {
        return IsOpen("UIDialogForm") && Shows("m_TxtM_Content") && TextOf("m_TxtM_Content") == kSetAsideNotice;
    }
    bool SetAside() const { return GameEntry::Resource()->TableSetAside("tolv_tbchapter.bytes", hash); }
    static int Terrain(int chapter) { return config::Tb().TbChapter->Get(chapter).TerrainId; }
};

// The first run is set up from the chapter table that the game came with, told once, and asked of the server once.
TEST_F(BlankTerrainJourney, ANewPlayersFirstRunIsPlayedOnTheChapterTableThatShipped) {
    TakeTheUpdate();
    Play("until procedure ProcedureBattle 60 \n wait 3");
    EXPECT_TRUE(SetAside());
    EXPECT_EQ(Terrain(1), 1);
    EXPECT_GT(Play("state")["run"]["meters"].get<int>(), 0);
    EXPECT_EQ(starts, 1);
    driver.Until(Told, "the notice over the run", 5);
}

// START on a chapter that cannot be set up asks nothing of the server: the stamina stays and no run is open. The table
// is taken back, once, and the next START plays the chapter on the one that shipped.
TEST_F(BlankTerrainJourney, AStartThatCannotBeSetUpCostsNothingAndTheNextPlaysOnTheChapterTableThatShipped) {
    Edit([](backend::Command& command) { command.player.main.chapter = 2; });
    TakeTheUpdate();
    drive::EnterHall(driver);
    EXPECT_FALSE(SetAside());
    const int stamina = Owned(backend::kEnergy);
    Play("tap m_Btn_start \n wait 2");
    EXPECT_EQ(Owned(backend::kEnergy), stamina);
    EXPECT_EQ(Stored().user_chapter.challenging, 0);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedureMainScene");
    driver.Until(Told, "the notice over the hall", 5);
    EXPECT_TRUE(SetAside());
    EXPECT_EQ(Terrain(2), 1);

    Play("tap m_Btn_Sure \n tap m_Btn_start \n until procedure ProcedureBattle 30 \n wait 3");
    EXPECT_GT(Play("state")["run"]["meters"].get<int>(), 0);
    EXPECT_EQ(Owned(backend::kEnergy), stamina - config::Tb().TbBase->Get("chapter_energy_cost").IntValue);
    EXPECT_EQ(Stored().user_chapter.challenging, 2);
    EXPECT_FALSE(Told());
}

// A run that asks nothing of the server as it starts, a challenge of the first chapter, is given up as it loads, and
// takes the table back all the same: the next run is set up from the one that shipped.
TEST_F(BlankTerrainJourney, AChallengeThatCannotBeSetUpIsGivenUpAndTakesTheTableBack) {
    Edit([](backend::Command& command) { command.player.main.chapter = 3; });
    TakeTheUpdate();
    drive::EnterHall(driver);
    battle::BattleRequest().Clear();
    battle::BattleRequest().SetMainlineChallenge(11);
    shell::BusinessProcedureBase::Current()->ChangeSceneTrigger = true;
    Play("until procedure ProcedureLoadBattle 5 \n until procedure ProcedureMainScene 5");
    driver.Until(Told, "the notice over the hall", 5);
    EXPECT_TRUE(SetAside());
    EXPECT_EQ(Terrain(1), 1);
    Play("tap m_Btn_Sure \n tap m_Btn_start \n until procedure ProcedureBattle 30");
}

// Two tables taken back at once, as when a run given up as it loads takes back one while a START takes back another:
// each is read onto what the other left, and both end with the copies that shipped.
class TwoTablesJourney : public BlankTerrainJourney {
protected:
    TwoTablesJourney() : BlankTerrainJourney(true) {}
};

TEST_F(TwoTablesJourney, TwoTakeBacksAtOnceEachLeaveTheCopyThatShipped) {
    Edit([](backend::Command& command) { command.player.main.chapter = 2; });
    TakeTheUpdate();
    drive::EnterHall(driver);
    ASSERT_EQ(config::Tb().TbTerrain->Get(1).Name, "Pasture");
    config::ConfigComponent& config = *GameEntry::Config();
    config.TakeBack({"tolv_tbchapter"}, "a chapter lies in no terrain");
    config.TakeBack({"tolv_tbterrain"}, "a terrain is wrong");
    EXPECT_TRUE(config.TakingBack());
    driver.Until([&] { return !config.TakingBack(); }, "the tables taken back", 5);
    EXPECT_EQ(Terrain(1), 1);
    EXPECT_EQ(config::Tb().TbTerrain->Get(1).Name, "Meadow");
    driver.Until(Told, "the notice over the hall", 5);
}

} // namespace
} // namespace startup
