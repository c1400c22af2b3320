/*
 * Tests the small helpers for enums, formatting, Unicode, numbers, files and compression, mostly
 * at their edges. The file tests work in a TemporaryFolder of their own. Where a disk is full they
 * expect DiskFull, and where data is damaged an empty result.
 */
#include "base/Text.h"
#include "base/Bytes.h"
#include "base/Fields.h"
#include "base/FileBytes.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/MappedFile.h"
#include "base/Math.h"
#include "base/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// Values count on from the last one given: Pear is 0, Plum 1, A 10 and default_ 16. A trailing
// underscore is not part of the name.
VORLEK_ENUM(EFruit, Apple = -1, Pear, (Plum, "plum"), (Fig = 9, "fig"), A, B, C, D, E, F, default_);

struct Record {
    int id = 1, class_ = 2;
    VORLEK_FIELDS(id, class_)
};

TEST(Lists, GiveNamesAndDescriptions) {
    EXPECT_EQ(EnumName(EFruit::Fig), "Fig");
    EXPECT_EQ(EnumDescription(EFruit(1)), "plum");
    EXPECT_EQ(EnumDescription(EFruit(5)), "5");
    EXPECT_EQ(ParseEnum<EFruit>("default"), EFruit(16));
    std::string fields;
    Record().VisitFields([&](std::string_view name, int value) { fields += Format("{0}={1};", name, value); });
    EXPECT_EQ(fields, "id=1;class=2;");
}

TEST(Format, NumberStyles) {
    // Rounding goes by the decimal digits, so 2.675 gives 2.68 although the double lies slightly
    // below it. A value that rounds to zero loses its minus sign.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},         {0.07f * 100, "", "7"}, {2.675, "F2", "2.68"},
        {9.999, "F2", "10.00"},    {-0.001, "F1", "0.0"},  {1234567, "N0", "1,234,567"},
        {5, "D2", "05"},           {5, "00", "05"},        {1.50f, "0.##", "1.5"},
        {0.256, "0.#%", "25.6%"},  {0.5, "P0", "50%"},     {255, "X4", "00FF"},
        {0.00004, "F4", "0.0000"}, {0.0, "", "0"},         {-12, "D3", "-012"}};
    for (const auto& [value, style, expected] : cases)
        EXPECT_EQ(ToText(value, style), expected) << style;
}

TEST(Format, BadTemplatesStayAsTheyStand) {
    // {0,3} pads 7 to three places, doubled braces become single ones, and {2} stays because there
    // is no third argument.
    EXPECT_EQ(Format("{1} {0,3} {{0}} {2} {x} %s {", 7, "a"), "a   7 {0} {2} {x} %s {");
}

TEST(Text, CountsAndCutsInUtf16Units) {
    EXPECT_EQ(Utf16Length("a中😀"), 4);
    // The emoji takes two units and only one is left after "a中", so it is dropped whole and not
    // cut into half a pair.
    EXPECT_EQ(TruncateUtf16("a中😀", 3), "a中");
    EXPECT_EQ(ToUtf32("a\xE4\xB8"), U"a\uFFFD");
}

TEST(Math, ConversionsAreDefinedEverywhere) {
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Files, NamesThatLeaveTheirFolderAreUnsafe) {
    for (const char* name : {"", "/etc", "a/../../b", "..", "a\\b"})
        EXPECT_FALSE(IsSafeRelativePath(name)) << name;
    EXPECT_TRUE(IsSafeRelativePath("a/b..c"));
}

TEST(Files, AMappedFileCopiesAPartAndOutlivesItsFile) {
    const TemporaryFolder folder;
    std::string bytes(3 << 12, 'a');
    // Three pages of 4096 bytes. The pattern repeats every 23 bytes, which does not divide 4096,
    // so a page copied from the wrong place would show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    WriteFile(folder.Path() / "pack", bytes);
    const std::optional<MappedFile> file = MappedFile::Open(folder.Path() / "pack");
    ASSERT_TRUE(file);
    std::filesystem::remove(folder.Path() / "pack");
    file->Trim();
    // The parts are an empty one, one that crosses the first page border (4090 to 4110) and one
    // that starts off a border.
    for (const auto [start, length] : {std::pair<std::size_t, std::size_t>{0, 0}, {4090, 20}, {1, bytes.size() - 1}})
        EXPECT_EQ(file->Copy(file->Bytes().substr(start, length)), bytes.substr(start, length)) << start;
    EXPECT_FALSE(MappedFile::Open(folder.Path() / "pack"));
}

// A write to a device that is full, through a link to /dev/full, which fails every write as such a device does: it
// throws DiskFull, not a failure that could be anything, and leaves nothing of its own behind.
TEST(Files, AWriteToAFullDiskSaysSoAndLeavesNothing) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "table", packed = folder.Path() / "packed";
    // WriteFile writes to this name first, so the link sends its bytes to the full device.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "table.writing");
    EXPECT_THROW(WriteFile(file, std::string(1 << 16, 'x')), DiskFull);
    // symlink_status looks at the link itself, where a plain exists would follow it to /dev/full
    // and find that.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "table.writing")));
    EXPECT_FALSE(std::filesystem::exists(file));

    WriteFile(packed, Compress(std::string(3 << 20, 'x')));
    std::filesystem::create_symlink("/dev/full", folder.Path() / "pack");
    EXPECT_THROW((void)DecompressFile(packed, folder.Path() / "pack", 3 << 20), DiskFull);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "pack")));
    // A stream that is damaged still says nothing of the disk.
    WriteFile(packed, "not a stream");
    EXPECT_FALSE(DecompressFile(packed, folder.Path() / "plain", 100));
}

TEST(Bytes, DigestsAndDamagedStreams) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    const std::string plain(200000, 'x'), packed = Compress(plain);
    // The limit is as far as it unpacks: the plain length passes, a byte less does not, wherever it falls in a chunk.
    EXPECT_EQ(Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Decompress(packed, plain.size() + 70000), plain);
    // 65536 is a limit that the data fills exactly with more still to come.
    for (const std::size_t limit : {plain.size() - 1, std::size_t{65536}, std::size_t{1000}, std::size_t{0}})
        EXPECT_FALSE(Decompress(packed, limit)) << limit;
    EXPECT_EQ(Decompress(Compress(""), 0), "");
    // A stream that lacks its last byte is refused, even though the limit is large enough.
    EXPECT_FALSE(Decompress(packed.substr(0, packed.size() - 1), plain.size()));
}

} // namespace
} // namespace base
