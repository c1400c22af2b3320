/*
 * Packs the game's own tables from a temporary copy, with single sheets replaced by faulty ones
 * where a test needs them. One part checks that a fault is told with its file, line and column.
 * The other writes the packed tables out, loads them as the game does, and compares rows, keys and
 * a few known values with the sheets. Since the art is left out, packing reports missing
 * references too, so the tests look for the errors they mean rather than for an exact list.
 */
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "config/TableCatalogue.h"
#include "config/Tables.h"
#include "config/content/AllianceTables.h"
#include "config/content/AvatarTables.h"
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/DefenceTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/EntityTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/ShapeTables.h"
#include "config/content/SkinTables.h"
#include "config/content/SocialTables.h"
#include "config/content/StoreTables.h"
#include "config/content/TaskTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "config/global/FunctionTables.h"
#include "config/global/SoundTables.h"
#include "config/global/TextTables.h"
#include "config/sheets/TableSheet.h"
#include "tests/support/SourceTree.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"
#include "tools/pack/Trees.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The game's own sheets, without any art, so that a test need only write the sheet it is about.
struct Sheets {
    // Copies the files directly inside the folder and none from folders below it. It runs after
    // the members are made, so the target's parent exists.
    Sheets() { std::filesystem::copy(tests::SourceContent() / "tables", folder.Path() / "tables"); }

    // Replaces the whole sheet, while the others keep the game's rows for it to refer to.
    void Write(const std::string& table, const std::string& csv) const {
        base::WriteFile(folder.Path() / "tables" / (table + ".csv"), csv);
    }
    // The content is empty, since a reference needs only the asset's name.
    void AddAsset(const std::string& source) { packer.AddAsset(Source{folder.Path() / source, source}, ""); }
    // The errors belong to the packer, so the reference holds only as long as this object does.
    const std::vector<std::string>& Pack() {
        PackTables(packer);
        return packer.Errors();
    }

    // Must stay above the packer, whose initialiser asks it for its path.
    base::TemporaryFolder folder;
    Packer packer{folder.Path(), folder.Path() / "cache"};
};

TEST(TableStage, NamesTheFileLineAndColumnOfEachKindOfFault) {
    const struct {
        const char *table, *csv, *error;
    } cases[] = {
        {"TbCode", "Id,Code\n# note\nseven,Busy", "TbCode.csv:3: column Id: 'seven' is not a whole number"},
        {"TbCode", "Id,Code\n7,a\n\n7,b", "TbCode.csv:4: column Id: the key '7' is repeated"},
        {"TbLines", "Id,Phase,Attribute\n1,1,life\n2,1,life",
         "TbLines.csv:3: column Attribute: the key 'life' is repeated"},
        {"TbTalent", "Id,PreId\n1,2", "TbTalent.csv:2: column PreId: no talent has the Id 2"},
        {"TbItems", "Id", "no table has this name"},
        {"TbSigning", "Id,ItemId3\n1,4",
         "TbSigning.csv:2: column ItemId3: '4' is no TbItem.ItemId or TbEquipment.EquipmentId"},
        {"TbHandAnim", "Id,BulletIdList\n1,12001|5", "TbHandAnim.csv:2: column BulletIdList: '5' is no TbEntity.Id"},
        {"TbEmoji", "Id,Name\n1,grin", "TbEmoji.csv:2: column Name: 'grin' is no sprite"},
        {"TbEntity", "Id,AssetName\n1,Enemies/slime", "TbEntity.csv:2: column AssetName: 'Enemies/slime' is no source"},
        {"TbFunctionShow", "Func,PrefabUrl\nmarket,UIMarket",
         "TbFunctionShow.csv:2: column PrefabUrl: 'UIMarket' is no form"},
        {"TbFunctionShow", "Func,ParentFunc\na,b\nb,a",
         "TbFunctionShow.csv:2: column ParentFunc: the parents go round"},
        {"TbBasic", "Type\nchat_cd", "the game needs a row with the key 'max_strength'"},
        {"TbBasic", "Type\nchat_cd", "the game needs a row with the key 'permit_2_100_exp_jade_cost'"},
        {"TbLotto", "Id,Items,Weights\n1,[4],[1]", "TbLotto.csv:2: column Items: '4' is no item"},
        {"Shape", "Id,Shape\n1,\"[[1,0],[1,0]]\"", "Shape.csv:2: column Shape: the grid must be"},
        {"TbChapterSpawn", "Id,ChpaterId,RangeEnd,Status\n1,1,8,Boss",
         "TbChapterSpawn.csv:2: column RangeEnd: the range is too short"},
        {"TbPermit", "Id,FundId,Step,PaidType\n1,1,1,0\n2,1,1,0", "TbPermit.csv:3: column PaidType: the step already"},
        {"TbWeapon", "Id,AttributeName1,AttributeName3\n1,target,target",
         "TbWeapon.csv:2: column AttributeName3: the weapon already"},
        {"TbBasic", "Type,StringValue\ninit_weapon,[99]", "TbBasic.csv:2: column StringValue: the tutorial needs"},
        {"TbWeaponMerge", "Id,AttributeRatio1,AttributeRatio3\n1,1,2",
         "TbWeaponMerge.csv:2: column AttributeRatio2: a 0 shifts"},
    };
    for (const auto& [table, csv, error] : cases) {
        // Made anew for each case, so that one case's sheet and errors do not reach the next.
        Sheets sheets;
        sheets.Write(table, csv);
        // Looks among the errors, as the lack of art brings others with it.
        EXPECT_THAT(sheets.Pack(), Contains(HasSubstr(error)));
    }
}

TEST(TableStage, TemplatesAreFoundByPathAndSkeletonsByBareName) {
    Sheets sheets;
    // The second name is the first less a letter, so a match on part of a path would let it pass.
    // The third has no source at all.
    sheets.Write("TbEntity", "Id,AssetName\n1,Enemy/slime\n2,Enemy/slim\n3,Bullet/arrow");
    sheets.Write("TbHero", "Id,Spine\n1,hero_a\n2,hero_b");
    // The entity is asked for by its path below entities, with its folder. The skeleton lies in a
    // folder of its own but is asked for by its file name alone.
    sheets.AddAsset("entities/Enemy/slime.xml");
    sheets.AddAsset("animations/skeletons/heroes/hero_a.xml");
    const auto& errors = sheets.Pack();
    // The quotes are part of the match, so that "slim" is not found within "slime".
    for (const char* dangling : {"'Enemy/slim'", "'Bullet/arrow'", "'hero_b'"})
        EXPECT_THAT(errors, Contains(HasSubstr(dangling)));
    for (const char* sound : {"'Enemy/slime'", "'hero_a'"})
        EXPECT_THAT(errors, Not(Contains(HasSubstr(sound))));
}

// Compares addresses rather than values, so a lookup must give the very row that the table holds
// and not an equal one.
template <class TableClass>
void ExpectEveryRowAnswersToItsKey(const TableClass& table) {
    // A table without a map from one key is looked up by two fields instead. The branch that does
    // not fit is never compiled for a table, so neither kind needs the other's methods.
    if constexpr (requires { table.DataMap(); }) {
        for (const auto [key, row] : table.DataMap()) {
            EXPECT_EQ(&table.Get(key), row) << key;
            EXPECT_EQ(table.GetOrDefault(key), row) << key;
        }
    } else {
        for (const auto* row : table.DataList())
            EXPECT_EQ(table.Get(row->WeaponId, row->LevelRequirement), row) << row->ToString();
    }
}

TEST(TableStage, EveryPackedTableHoldsEachRowOfItsSheetAndFindsItByItsKey) {
    Sheets sheets;
    sheets.Pack(); // without the art, which only the references need
    // Goes through real files, so that the writing and the reading are tested together.
    WriteTrees(BuildTrees(sheets.packer), sheets.folder.Path() / "out");
    const auto tables = config::Tables::LoadFromFolder(sheets.folder.Path() / "out/package/TableConfig");
    for (const config::TableSlot& slot : config::TableSlots()) {
        const auto csv = base::ReadFile(sheets.folder.Path() / "tables" / (std::string(slot.ClassName) + ".csv"));
        // Compares the loaded rows with the sheet's own count, so that a row lost in packing shows
        // even though the keys that remain still work.
        EXPECT_EQ(slot.In(*tables)->Rows().size(), config::TableSheet(slot.Schema(), *csv).RowLines.size())
            << slot.ClassName;
    }
// Expands once for each table name in the catalogue's list, so that the check follows the list. It
// uses the local variable of the tables, and so works only inside this function.
#define VORLEK_EXPECT_KEYS(Name) ExpectEveryRowAnswersToItsKey(*tables->Name);
    VORLEK_TABLES(VORLEK_EXPECT_KEYS)
#undef VORLEK_EXPECT_KEYS

    // The tables that are not keyed by Id, asked as the game asks them.
    EXPECT_EQ(tables->TbItem->Get(10002).Name, "Diamonds");
    EXPECT_EQ(tables->TbEquipment->Get(101101).PackageClass, "equipment");
    // Basic values are asked for by name and read as a number.
    EXPECT_EQ(tables->TbBasic->GetIntValue("min_equipment_id"), 100000);
    EXPECT_NE(tables->TbBase->GetOrDefault("attribute_life"), nullptr);
    EXPECT_EQ(tables->TbAttribute->Get("life").Name, "life");
    EXPECT_EQ(tables->QColor->DataList().size(), 7u);
    EXPECT_EQ(tables->TbFunctionShow->Get("market").PrefabUrl, "UIStoreForm");
    // Asks with the table's own highest position, so the test does not fix that number.
    EXPECT_EQ(tables->TbAlliancePosition->Get(tables->TbAlliancePosition->GetMaxPosition()).Name, "Captain");
    EXPECT_EQ(tables->TbAlliance->GetAllianceByLevel(1)->Level, 1);
    EXPECT_EQ(tables->TbLevel->Get(1).Level, 1);
    EXPECT_EQ(tables->TbSpirit->Get(0).Star, 0);
    EXPECT_EQ(tables->TbShop->Get(1).ShopLevel, 1);
    EXPECT_EQ(tables->TBMonthlyGift->Get(11).GiftId, 11);
    EXPECT_GT(tables->TbStoreTrans->GetStoreTransByRmbId(6)->USD, 0);
    EXPECT_EQ(tables->TbWeapon->Get(16).AttributeName1, "target");
}

TEST(TableStage, WhatItPacksLoadsFromTheFolderAndADamagedFileSaysWhichItIs) {
    Sheets sheets;
    sheets.Pack();
    WriteTrees(BuildTrees(sheets.packer), sheets.folder.Path() / "out");
    const auto packed = sheets.folder.Path() / "out/package/TableConfig";
    const auto tables = config::Tables::LoadFromFolder(packed);
    // Goes the other way, from a resource's name to the Id that the test above knows as Diamonds.
    EXPECT_EQ(tables->TbItem->GetItemIdByResId("jade"), 10002);
    EXPECT_GE(tables->TbChapter->MaxChapterConfig().Id, 10);

    // Cuts the item table's file to 100 bytes. The dot closes the name, so that a table whose name
    // merely begins the same is left whole.
    for (const auto& file : std::filesystem::directory_iterator(packed / "Datas"))
        if (file.path().filename().string().starts_with("tolv_tbitem.")) std::filesystem::resize_file(file, 100);
    // The same folder loaded a moment ago, so the cut is the only cause. The message must name the
    // damaged file among the many that are read.
    EXPECT_THAT([&] { config::Tables::LoadFromFolder(packed); },
                testing::ThrowsMessage<config::ConfigReadException>(HasSubstr("tolv_tbitem")));
}

} // namespace
} // namespace pack
