/*
 * Loads the full set of tables from the sample sheets, by way of Tables::LoadAsync or of each
 * slot's Build, and checks arrival order, failure, fallback, rewriting and damaged input.
 * SampleFile turns a slot's CSV into the bytes that a load expects. The order of TableSlots ties
 * the parts together: files are requested in it, so one index serves for the slot, the requested
 * name and the pending read. The fixture holds every read open until a test delivers it, while the
 * fallback test answers each request at once.
 */
#include "base/Files.h"
#include "base/Random.h"
#include "config/TableCatalogue.h"
#include "config/Tables.h"
#include "config/content/ItemTables.h"
#include "tests/config/Sheets.h"
#include "tests/support/SourceTree.h"

#include <set>

namespace config {
namespace {

std::string SampleFile(const TableSlot& slot) {
    return TableSheet(
               slot.Schema(),
               base::ReadFile(tests::SourceContent() / "tables" / (std::string(slot.ClassName) + ".csv")).value())
        .Bytes;
}

// A load whose files arrive when the test says so.
struct Registry : testing::Test {
    void Deliver(std::size_t slot) { reads[slot].SetResult(ConfigByteBuffer(SampleFile(TableSlots()[slot]))); }

    // The order of these members matters: initialising load already calls the lambda for every
    // file, so asked, reads and tables must exist by then.
    std::vector<std::string> asked;
    std::vector<base::Completion<ConfigByteBuffer>> reads;
    std::unique_ptr<Tables> tables = std::make_unique<Tables>();
    base::Task<> load = tables->LoadAsync([this](std::string file) {
        asked.push_back(file);
        return reads.emplace_back().GetTask();
    });
};

TEST_F(Registry, AsksForEveryFileAtOnceAndTakesThemInAnyOrder) {
    ASSERT_EQ(asked.size(), 71u);
    EXPECT_THAT((std::vector{asked[0], asked[24], asked[33], asked[70]}),
                ElementsAre("tolv_tbsounds", "tolv_tbfirstrecharge", "tolv_qcolor", "tolv_tbstoretrans"));
    EXPECT_EQ(TableSlots()[24].RegistryKey(), "Tolv.TBFirstRecharge");
    // Goes from 70 down to 1 and holds slot 0 back, so that one missing file is seen to keep the
    // whole load pending.
    for (std::size_t slot = 70; slot > 0; --slot)
        Deliver(slot);
    EXPECT_TRUE(load.IsPending());
    EXPECT_EQ(tables->TbSounds, nullptr);
    Deliver(0);
    ASSERT_TRUE(load.IsCompleted());
    // Rethrows whatever made the load fail, so a completed but failed load does not pass here.
    load.Result();
    EXPECT_EQ(tables->TbItem->Get(10001).ResourceId, "money");
}

TEST_F(Registry, FailsAtOnceWithTheFilesNameWhileTheOthersRunOn) {
    // A single byte is too short for a table. The load ends with this first failure, although the
    // other 70 reads are still open.
    reads[2].SetResult(ConfigByteBuffer("\x05"));
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THAT([&] { load.Result(); }, testing::ThrowsMessage<ConfigReadException>(HasSubstr("tolv_tbentity")));
    Deliver(9);
    EXPECT_NE(tables->TbItem, nullptr);
    EXPECT_EQ(tables->TbEntity, nullptr);
    // Reads are still open when the tables go, so a late file must not be written into the
    // destroyed object.
    tables.reset();
    Deliver(10); // too late, and harmless
}

// A table whose file does not read is asked for once more, with the reason, and the copy that comes is read in its
// place, once; where none comes, the load fails as it would have.
TEST(RegistryFallback, ATableThatDoesNotReadIsReadFromTheCopyThatTheFallbackGives) {
    const auto fileOf = [](const std::string& file) {
        const auto slots = TableSlots();
        // The result is used without a check for the end, so the name must belong to a slot.
        return SampleFile(*std::ranges::find_if(slots, [&](const TableSlot& slot) { return slot.FileName() == file; }));
    };
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "a copy given" : "none given");
        std::vector<std::string> asked, refused;
        Tables tables;
        // Neither callback ever suspends, so the load is complete as soon as LoadAsync returns.
        base::Task<> load = tables.LoadAsync(
            [&](std::string file) -> base::Task<ConfigByteBuffer> {
                asked.push_back(file);
                co_return ConfigByteBuffer(file == "tolv_tbitem" ? std::string("\x05") : fileOf(file));
            },
            [&](std::string file, std::string why) -> base::Task<std::optional<ConfigByteBuffer>> {
                refused.push_back(file + " | " + why);
                if (!given) co_return std::nullopt;
                co_return ConfigByteBuffer(fileOf(file));
            });
        ASSERT_TRUE(load.IsCompleted());
        // The second request goes through the other callback, so this count stays at one for each
        // slot.
        EXPECT_EQ(asked.size(), 71u);
        EXPECT_THAT(refused, ElementsAre(HasSubstr("tolv_tbitem | tolv_tbitem: the file ends inside the value")));
        if (given) {
            load.Result();
            EXPECT_EQ(tables.TbItem->Get(10001).ResourceId, "money");
        } else {
            // Without a copy the load reports the first read's own error, not one about the
            // fallback.
            EXPECT_THAT([&] { load.Result(); },
                        testing::ThrowsMessage<ConfigReadException>(HasSubstr("tolv_tbitem: the file ends")));
            EXPECT_EQ(tables.TbItem, nullptr);
        }
    }
}

TEST(SampleContent, FillsEveryTableWithoutComplaintAndWritesBackTheSameBytes) {
    const Complaints log;
    const auto tables = LoadSheets(tests::SourceContent() / "tables");
    std::set<int> typeIds;
    for (const TableSlot& slot : TableSlots()) {
        const auto& rows = slot.In(*tables)->Rows();
        // Ends the test here, because the next line reads the first row.
        ASSERT_FALSE(rows.empty()) << slot.ClassName;
        typeIds.insert(rows[0]->GetTypeId());
        // Repeats the file's layout, the row count and then the rows in their order, so that any
        // field read and written differently shows up as a difference in bytes.
        ConfigByteWriter writer;
        writer.WriteSize(rows.size());
        for (const auto& row : rows)
            row->Write(writer);
        EXPECT_EQ(writer.Bytes(), SampleFile(slot)) << slot.ClassName;
    }
    // Two tables sharing a type id would leave the set smaller than the number of slots.
    EXPECT_EQ(typeIds.size(), TableSlots().size());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(SampleContent, ACutFileIsRefusedAndAScrambledOneNeverCrashes) {
    const Complaints quiet;
    // The fixed seed makes a failing scramble come back on the next run.
    base::Random random(1);
    Tables tables;
    for (const TableSlot& slot : TableSlots()) {
        const std::string file = SampleFile(slot);
        // With its last byte gone a file must always be refused; a changed byte, as below, may
        // still read as another valid value.
        ConfigByteBuffer cut(file.substr(0, file.size() - 1));
        EXPECT_THROW(slot.Build(tables, cut), ConfigReadException) << slot.ClassName;
        for (int attempt = 0; attempt < 10; ++attempt) {
            std::string scrambled = file;
            scrambled[random.Next() % file.size()] = static_cast<char>(random.Next());
            ConfigByteBuffer buffer(scrambled);
            try {
                slot.Build(tables, buffer);
            } catch (const std::runtime_error& error) {
                EXPECT_STRNE(error.what(), "");
            }
        }
    }
}

} // namespace
} // namespace config
