// The whole game in updatable mode, with its content coming over real HTTP from a server on loopback: a tuning value
// that the content server has changed is announced, downloaded and then played with, and a pack of the update that
// fails in use is told of.
#include "config/global/BasicTables.h"
#include "config/table/ConfigByteBuffer.h"
#include "engine/asset/Assets.h"
#include "engine/net/Transport.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceList.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/ProcedureUpdateResources.h"
#include "tests/client/JourneyTest.h"
#include "tests/startup/Device.h"

#include <pugixml.hpp>

namespace startup {
namespace {

// Takes what is asked of the content server to a real one on loopback, and the rest to the game's server in this
// process.
class ContentLine : public engine::Transport {
public:
    ContentLine(std::unique_ptr<engine::Transport> direct, ContentServer& content)
        : m_direct(std::move(direct)), m_sockets(engine::MakeSocketTransport()), m_content(content) {}

    void Open(std::shared_ptr<engine::SocketChannel> channel) override { m_direct->Open(std::move(channel)); }

    void Start(std::shared_ptr<engine::HttpTransfer> transfer) override {
        const std::string& url = transfer->request.url;
        const size_t content = url.find(ContentServer::Address(""));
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

} // namespace
} // namespace startup
