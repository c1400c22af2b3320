/*
 * Pins down the table file format byte by byte, then the bounds on a file, the CSV sheets that are
 * packed into it and the helpers that gather numbered columns. Expected bytes are spelled out in
 * hex, so a change that altered writer and reader alike would still be caught. TableSheet turns a
 * sheet into bytes, ConfigByteBuffer reads them, and the table class makes rows of them. Data that
 * is broken or over a bound must end in an exception before it becomes rows.
 */
#include "config/ConfigUtil.h"
#include "config/TableCatalogue.h"
#include "config/content/ChapterTables.h"
#include "config/content/EntityTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/SkinTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"
#include "config/global/TextTables.h"
#include "tests/config/Sheets.h"

#include <climits>
#include <cmath>
#include <sstream>

namespace config {
namespace {

// Each group of digits between spaces is one byte, and extra spaces are free for grouping. The
// spaces are required: "812C" would be read as one number and cut down to 2C.
std::string Hex(const std::string& digits) {
    std::istringstream in(digits);
    std::string bytes;
    for (int byte; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

template <class TableClass>
TableClass FromHex(const std::string& digits) {
    ConfigByteBuffer buffer(Hex(digits));
    return TableClass(buffer);
}

// A sheet, with its columns in any order, packs to exactly these bytes, which read back as the table.
template <class TableClass, class Row>
TableClass PackedAs(const std::string& sheet, const std::string& digits) {
    // The table is then read from the written-out digits and not from the packed bytes, so the
    // checks on reading do not depend on the packer.
    EXPECT_EQ(TableSheet(SchemaOf<Row>(), sheet).Bytes, Hex(digits));
    return FromHex<TableClass>(digits);
}

// The leading bits of the first byte give the length: 0 for one byte, 10 for two, 110 for three,
// 1110 for four and F0 for five. 300 is 01 2C, so with the marker 80 it becomes 81 2C. Negative
// ints use the full five bytes.
TEST(Encoding, CompactIntegersAtEveryLengthBoundary) {
    const std::pair<int, const char*> cases[] = {{0, "00"},
                                                 {127, "7F"},
                                                 {128, "80 80"},
                                                 {300, "81 2C"},
                                                 {16383, "BF FF"},
                                                 {16384, "C0 40 00"},
                                                 {2097151, "DF FF FF"},
                                                 {2097152, "E0 20 00 00"},
                                                 {268435455, "EF FF FF FF"},
                                                 {268435456, "F0 10 00 00 00"},
                                                 {INT_MAX, "F0 7F FF FF FF"},
                                                 {-1, "F0 FF FF FF FF"},
                                                 {-2, "F0 FF FF FF FE"},
                                                 {INT_MIN, "F0 80 00 00 00"}};
    for (const auto& [value, digits] : cases) {
        ConfigByteWriter writer;
        writer.WriteInt(value);
        EXPECT_EQ(writer.Bytes(), Hex(digits)) << value;
        ConfigByteBuffer buffer(Hex(digits));
        EXPECT_EQ(buffer.ReadInt(), value);
        // The whole number must be consumed, or the next cell would start in the wrong place.
        EXPECT_EQ(buffer.Remaining(), 0u);
    }
}

TEST(Encoding, ReadsWhatNoWriterWouldWrite) {
    // In order: a five-byte int whose first byte has stray low bits, a bool of 2, a NaN, a text of
    // length -1, and two texts with bytes that are not UTF-8.
    ConfigByteBuffer buffer(Hex("F7 00 00 00 05  02  00 00 C0 7F  F0 FF FF FF FF  03 61 FF 62  02 61 E2"));
    EXPECT_EQ(buffer.ReadInt(), 5);
    EXPECT_TRUE(buffer.ReadBool());
    EXPECT_TRUE(std::isnan(buffer.ReadFloat()));
    EXPECT_EQ(buffer.ReadString(), ""); // a negative length
    EXPECT_EQ(buffer.ReadString(), "a\uFFFDb");
    // E2 opens a sequence whose remaining bytes are absent, and it is replaced by one mark.
    EXPECT_EQ(buffer.ReadString(), "a\uFFFD");

    // Mended where it lies: what is well formed stays, each bad byte becomes one U+FFFD.
    ConfigByteWriter writer;
    for (const std::string text : {"\u00E9t\u00E9 \u6F22", "\u00E9\xFF\u00E9", "\xC3", "\x80\x80 \xE6\xBC"})
        writer.WriteString(text);
    // All four texts are read from one buffer in turn, so mending one must not shift where the
    // next begins. The two stray 80 bytes become two marks, but the cut-off sequence E6 BC becomes
    // one.
    ConfigByteBuffer mended(writer.Bytes());
    for (const std::string text : {"\u00E9t\u00E9 \u6F22", "\u00E9\uFFFD\u00E9", "\uFFFD", "\uFFFD\uFFFD \uFFFD"})
        EXPECT_EQ(mended.ReadString(), text);
}

TEST(Encoding, ASheetBecomesTheBytesOfItsColumnsInDeclarationOrder) {
    // Two rows. 81 2C is id 300, 03 is the length of "abc", and 02 announces the list items 01 and
    // 80 80, which is 128. Floats are four bytes with the lowest first: 00 00 80 3F is 1 and 00 00
    // 00 C0 is -2. The second row is id 7 with its blank cells packed as zeros.
    const std::string file =
        "02  81 2C 03 61 62 63 02 01 80 80 00 00 80 3F 00 00 00 C0  07 00 00 00 00 00 00 00 00 00 00";
    const TableSheet sheet(SchemaOf<HandAnimConfig>(),
                           "SpawnBulletTime,AnimTime,BulletIdList,AttackName,Id\n-2,1,1|128,abc,300\n,,,,7");
    EXPECT_EQ(sheet.Bytes, Hex(file));

    const auto table = FromHex<TbHandAnim>(file + " AA BB"); // what follows the last row is ignored
    EXPECT_EQ(table.Get(300).ToString(),
              "{ Id:300,AttackName:abc,BulletIdList:[1,128],AnimTime:1,SpawnBulletTime:-2,}");
    EXPECT_EQ(table[7].ToString(), "{ Id:7,AttackName:,BulletIdList:[],AnimTime:0,SpawnBulletTime:0,}");
}

// A float among the ints of a weapon and a text among the ints of a piece of equipment: were either read as the
// other kind, every later cell of the row would slip.
TEST(Encoding, RowsWithAFloatOrATextAmongTheirIntsKeepEveryCellInPlace) {
    // Columns that the sheet leaves out are packed as zeros, such as the 00 after shape 04. The
    // speed 00 00 A0 41 is the float 20, and the value of "colddown", 00 00 20 40, is the float
    // 2.5; the other attribute values are compact ints.
    const std::string weapon = "01  10 06 53 6E 69 70 65 72 04 00 C0 4E 30 05 02 07 02 00 00  00 00 A0 41 00 00 00 00 "
                               "00 00 00 00 01 00  06 74 61 72 67 65 74 04  08 63 6F 6C 64 64 6F 77 6E 00 00 20 40  "
                               "06 61 74 74 61 63 6B 81 2C  00 00  05 72 61 6E 67 65 F0 FF FF FF FF  01";
    const auto weapons = PackedAs<TbWeapon, WeaponConfig>(
        "DamageType,AttributeValue5,AttributeName5,AttributeValue3,AttributeName3,AttributeValue2,AttributeName2,"
        "AttributeValue1,AttributeName1,IsRandomStart,BulletMoveSpeed,ParentType,Label2,Label1,Quality,FireSoundId,"
        "Shape,Name,Id\n"
        "1,-1,range,300,attack,2.5,colddown,4,target,true,20,2,7,2,5,20016,4,Sniper,16",
        weapon);
    const WeaponConfig& sniper = weapons[16];
    EXPECT_EQ(sniper.Name, "Sniper");
    EXPECT_EQ(sniper.FireSoundId, 20016);
    EXPECT_EQ(sniper.BulletMoveSpeed, 20);
    EXPECT_TRUE(sniper.IsRandomStart);
    // Slot 4 is blank and left out, while the negative range is kept.
    EXPECT_THAT(sniper.GetBasicProperty(),
                ElementsAre(Pair("target", 4), Pair("colddown", 2.5f), Pair("attack", 300), Pair("range", -1)));
    EXPECT_EQ(sniper.DamageType, 1);

    const std::string piece = "01  01 C1 8A ED 01 06 47 6C 6F 76 65 73 09 65 71 75 69 70 6D 65 6E 74 "
                              "06 52 6F 6F 6B 69 65 00 00 00  01 00 01 04 6C 69 66 65 06 00 00  "
                              "C1 8B 51 AA FA 05 AA FB 01 AA F9 03";
    const auto pieces = PackedAs<TbEquipment, EquipmentConfig>(
        "DecomposeAmount,DecomposeItem,EquipmentRebuildAmount,EquipmentRebuildItem,EvolveAmount,EvolveItem,"
        "EvolveTarget,Amount1,Attribute1,Phase,EquipmentQuality,Name,PackageClass,EquipmentClassName,EquipmentClass,"
        "EquipmentId,Id\n"
        "3,11001,1,11003,5,11002,101201,6,life,1,1,Rookie,equipment,Gloves,1,101101,1",
        piece);
    // The key is EquipmentId, 101101, and not the Id column, which is 1.
    const EquipmentConfig& gloves = pieces[101101];
    EXPECT_EQ(gloves.PackageClass, "equipment");
    EXPECT_EQ(gloves.Name, "Rookie");
    EXPECT_EQ(gloves.Phase, 1);
    EXPECT_EQ(gloves.Attribute1, "life");
    EXPECT_EQ(gloves.EvolveTarget, 101201);
    EXPECT_EQ(gloves.DecomposeItem, 11001);
    EXPECT_EQ(gloves.DecomposeAmount, 3);
}

TEST(Encoding, EnumsAndFlagsPrintByNameAndUnknownMembersSurvive) {
    // The 09 is no named effect type; it is kept and printed as a number. 00 00 00 3F is the float
    // 0.5.
    ConfigByteBuffer buffer(Hex("01 00 02 05 09 00 00 00 3F 00 00"));
    EXPECT_THAT(BattleItemConfig::DeserializeBattleItemConfig(buffer).ToString(),
                HasSubstr("ItemType:Potion,EntityId:5,EffectType:9,EffectValue:0.5,"));
    EXPECT_THAT(Make<TbBuff>("Id,IsEffectImmediate\n1,true")[1].ToString(), HasSubstr("IsEffectImmediate:True,"));
}

TEST(Encoding, EveryCutAndEveryWildCountIsAReadError) {
    const std::string file = Hex("01 81 2C 03 61 62 63 02 01 80 80 00 00 80 3F 00 00 00 C0");
    // Cuts one valid row at every length from nothing to one byte short, so each field is broken
    // off at least once.
    for (std::size_t size = 0; size < file.size(); ++size) {
        ConfigByteBuffer buffer(file.substr(0, size));
        EXPECT_THROW(TbHandAnim{buffer}, ConfigReadException) << size;
    }
    // INT_MAX is claimed in turn as the number of rows, the length of a text and the number of
    // list items. Each must fail as a read error and not as a huge allocation.
    for (const char* wild : {"F0 7F FF FF FF 01", "01 01 F0 7F FF FF FF 61", "01 01 00 F0 7F FF FF FF 01 02"})
        EXPECT_THROW(FromHex<TbHandAnim>(wild), ConfigReadException) << wild;
}

TEST(Table, LooksUpByItsKeyAndKeepsFileOrder) {
    const auto codes = Make<TbCode>("Id,Code\n9,Late\n7,Busy");
    EXPECT_THAT(Keys(codes.DataMap()), ElementsAre(9, 7));
    // Both lookups return the same stored row, so the addresses are equal.
    EXPECT_EQ(codes.GetOrDefault(7), &codes.Get(7));
    EXPECT_EQ(codes.GetOrDefault(0), nullptr);
    EXPECT_THROW(codes.Get(0), KeyNotFoundException);
    EXPECT_THAT(FromHex<TbCode>("00").DataList(), IsEmpty());
    // A row count of -1 is read as an empty table, like 0.
    EXPECT_THAT(FromHex<TbCode>("F0 FF FF FF FF").DataList(), IsEmpty());

    // One row with a text as its key: "k", the int 2, the text "s" and the float 1.
    const auto base = FromHex<TbBase>("01 01 6B 02 01 73 00 00 80 3F");
    EXPECT_EQ(base["k"].ToString(), "{ Key:k,IntValue:2,StringValue:s,FloatValue:1,}");
    EXPECT_FALSE(base.DataMap().contains("K"));
}

TEST(Table, ARepeatedKeySaysWhereItIs) {
    try {
        // The table is keyed by Type, so the repeated Id 1 is accepted and the second "a" is the
        // clash. It is in the third row, index 2 counting from 0.
        Make<TbBasic>("Id,Type\n1,a\n1,b\n2,a");
        FAIL();
    } catch (const DuplicateKeyException& error) {
        EXPECT_EQ(error.RowIndex, 2u);
        EXPECT_EQ(error.Column, "Type");
    }
}

// A file of `rows` hand animations, each with a bullet list of `items`.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    // One case below builds eight million bytes this way.
    repeated.reserve(text.size() * times);
    while (times-- > 0)
        repeated += text;
    return repeated;
}

// With each row's animation named by `name`, and `padding` bytes past the last row.
std::string HandAnimations(int rows, int items, const std::string& name = "hit", std::size_t padding = 0) {
    // Written cell by cell, since a sheet is not needed to claim sizes past the bounds. The order
    // must match the columns of HandAnimConfig: id, name, list and two floats. One row named "hit"
    // with one item takes 16 bytes.
    ConfigByteWriter writer;
    writer.WriteSize(static_cast<std::size_t>(rows));
    for (int id = 1; id <= rows; ++id) {
        writer.WriteInt(id);
        writer.WriteString(name);
        writer.WriteSize(static_cast<std::size_t>(items));
        for (int item = 0; item < items; ++item)
            writer.WriteInt(item);
        writer.WriteFloat(1);
        writer.WriteFloat(0.5f);
    }
    return writer.Bytes() + std::string(padding, '\0');
}

// What a table file claims is bounded before it is made into rows, and what is refused names its file, as the load and
// the check of a download both read it.
TEST(Table, RowsListsTextsAndFilesPastTheirBoundsAreRefusedByName) {
    constexpr int kRows = TableBase::kMostRows, kItems = TableBase::kMostListItems;
    constexpr int kText = ConfigByteBuffer::kLongestText;
    const std::string longest(kText, 'a'), accented = Repeated("\xC3\xA9", kText / 2);
    const struct {
        int rows, items;
        std::string name;
        std::size_t padding;
        const char* refusal; // null where it reads
    } cases[] = {
        {kRows, kItems, longest.substr(0, 16), 0, nullptr},
        {1, 1, longest, TableBase::kMostBytes - kText - 20, nullptr},
        {1, 1, accented, 0, nullptr},
        {kRows + 1, 1, "hit", 0, "tolv_tbhandanim: 2001 rows, more than the 2000 that a table may hold"},
        {1, kItems + 1, "hit", 0,
         "tolv_tbhandanim: the list in BulletIdList has 65 items, more than the 64 that a list may hold"},
        {1, 1, longest + "a", 0,
         "tolv_tbhandanim: the text in AttackName has 2049 bytes, more than the 2048 that a text may "
         "have"},
        {1, 1, accented + "\xC3\xA9", 0, "tolv_tbhandanim: the text in AttackName has 2050 bytes"},
        {1, 1, Repeated("\xC3\xA9", 4'194'304), 0, "tolv_tbhandanim: 8388624 bytes, more than the 262144"},
        {1, 1, "hit", TableBase::kMostBytes,
         "tolv_tbhandanim: 262160 bytes, more than the 262144 that a table may have"},
    };
    for (const auto& [rows, items, name, padding, refusal] : cases) {
        // Names the failing case by its refusal, or by the start of its name when it should read.
        SCOPED_TRACE(refusal ? refusal : name.substr(0, 8));
        const std::string bytes = HandAnimations(rows, items, name, padding);
        if (!refusal) {
            // The file name may come with its ending, as here, or without it, as below; refusals
            // use the bare name.
            EXPECT_TRUE(CheckTableFile("tolv_tbhandanim.bytes", bytes));
            continue;
        }
        try {
            CheckTableFile("tolv_tbhandanim", bytes);
            ADD_FAILURE() << refusal;
        } catch (const ConfigReadException& error) {
            // Matching the start lets a case give just the beginning of a long message.
            EXPECT_THAT(error.what(), testing::StartsWith(refusal));
        }
    }
    // Three million rows claimed in a few bytes are refused before one is made.
    ConfigByteWriter claim;
    claim.WriteSize(3'000'000);
    EXPECT_THROW(CheckTableFile("tolv_tbemoji.bytes", claim.Bytes()), ConfigReadException);
    // The same bytes give false here and not an exception, since the name belongs to no table.
    EXPECT_FALSE(CheckTableFile("tolv_nosuchtable.bytes", claim.Bytes()));
}

TEST(Table, TheTypeIdIsTheHashOfTheQualifiedName) {
    EXPECT_EQ(CodeConfig().GetTypeId(), 2076079064);
}

TEST(Sheet, ReadsQuotesCommentsAndLineBreaks) {
    // Covers a byte order mark, a note line, CRLF endings, an empty line, a comma within quotes
    // and doubled quotes. The backslash and n in the cell are two characters that become one line
    // break.
    const auto help = Make<TbHelp>("\uFEFF# a note\r\nId,Describe\r\n\r\n1,\"Say \"\"hi\"\", twice\\nplease\"\r\n");
    EXPECT_EQ(help[1].Describe, "Say \"hi\", twice\nplease");
}

TEST(Sheet, NamesTheLineAndColumnOfEachFault) {
    const TableSheet sheet(
        SchemaOf<BattleItemConfig>(),
        "Id,ItemType,EffectValue,Colour\n1.5,Potion,1,\n# note\n2,Soup,nan,\n3,Potion\n4,\"Potion,1,");
    std::vector<std::pair<int, std::string>> places;
    for (const SheetFault& fault : sheet.Faults)
        places.emplace_back(fault.Line, fault.Column);
    EXPECT_THAT(places, ElementsAre(Pair(1, "Colour"), Pair(2, "Id"), Pair(4, "ItemType"), Pair(4, "EffectValue"),
                                    Pair(5, ""), Pair(6, "")));
    // A sheet with faults still exists for reporting but gives out no buffer.
    EXPECT_THROW(sheet.Buffer(), std::runtime_error);
}

TEST(ConfigUtil, GathersNumberedColumns) {
    ChapterSpawnConfig range;
    range.EnemyId1 = 101, range.EnemyId3 = 103, range.EnemyId4 = 104;
    range.Weight1 = 5, range.Weight2 = 9, range.Weight4 = 2;
    // The unset slot 2 is skipped here, and the even variant below keeps it as 0 so that positions
    // stay true.
    EXPECT_THAT(ConfigUtil::Get<int>(range, PropertyName::EnemyId), ElementsAre(101, 103, 104));
    EXPECT_THAT(ConfigUtil::GetEvenDefault<int>(range, PropertyName::EnemyId), ElementsAre(101, 0, 103, 104));
    // The first column decides: slot 3 stays with weight 0, and slot 2 goes although it has weight
    // 9.
    EXPECT_THAT((ConfigUtil::Get<int, float>(range, "EnemyId", "Weight")),
                ElementsAre(Pair(101, 5), Pair(103, 0), Pair(104, 2)));
    int total = -1;
    // Weights become running sums: 5 for enemy 101, then 5 + 2 = 7 for enemy 104. Slots without an
    // enemy or a weight add nothing, so the total is 7.
    EXPECT_THAT(ConfigUtil::GetWeight(range, "EnemyId", "Weight", total), ElementsAre(Pair(5, 101), Pair(7, 104)));
    EXPECT_EQ(total, 7);
    // The row has no "Label" columns, which gives an empty list and resets `total` instead of
    // leaving 7 there.
    EXPECT_THAT(ConfigUtil::GetWeight(range, "Label", "Weight", total), IsEmpty());
    EXPECT_EQ(total, 0);
    EXPECT_THROW(ConfigUtil::Get<float>(range, "EnemyId"), InvalidCastException);
}

TEST(ConfigUtil, AnEmptySecondTextEndsTuplesButNotPairs) {
    TerrainConfig ground;
    ground.RandomTerrainIcon1 = "a", ground.RandomShadowIcon1 = "A", ground.RandomTerrainIcon2 = "b";
    ground.RandomTerrainIcon4 = "d", ground.RandomShadowIcon4 = "D";
    using Text = std::string;
    // Slot 3 has no first text and is skipped, while slot 2 stays with an empty second.
    EXPECT_THAT((ConfigUtil::Get<Text, Text>(ground, "RandomTerrainIcon", "RandomShadowIcon")),
                ElementsAre(Pair("a", "A"), Pair("b", ""), Pair("d", "D")));
    // Slot 2 has no shadow and ends the gathering, so the complete slot 4 is not reached.
    EXPECT_THAT((ConfigUtil::GetTuples<Text, Text>(ground, "RandomTerrainIcon", "RandomShadowIcon")),
                ElementsAre(Pair("a", "A")));
}

TEST(ConfigUtil, FloatsRoundToTheEvenIntOrOverflow) {
    const std::string header = "WeaponId,AttributeName1,AttributeValue1,AttributeName3,AttributeValue3\n";
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_THAT(Make<TbWeaponUpgrade>(header + "1,a,2.5,b,3.5")[0].AttrList, ElementsAre(Pair("a", 2), Pair("b", 4)));
    // 3e9 is above the largest int, 2,147,483,647, and must throw rather than wrap.
    EXPECT_THROW(Make<TbWeaponUpgrade>(header + "1,a,3e9,,"), std::overflow_error);
}

TEST(ConfigUtil, AValueThatIsNoMemberBecomesZero) {
    EXPECT_EQ(ConfigUtil::ToEnum<LottoType>(2), LottoType::Weapon);
    // 3 matches no member, so the result is the zero value and not an enum holding 3.
    EXPECT_EQ(ConfigUtil::ToEnum<LottoType>(3), LottoType{});
}

} // namespace
} // namespace config
