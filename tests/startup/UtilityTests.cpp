#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/update/FileUtils.h"
#include "startup/util/ByteUtils.h"
#include "startup/util/CollisionUtil.h"
#include "startup/util/FolderUtils.h"
#include "startup/util/StringUtils.h"

#include <gmock/gmock.h>

namespace startup {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

TEST(StringUtils, CompactNumbersAreCutNotRounded) {
    const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},     {1001, "1k"},
                                                 {1150, "1.14k"}, {1239, "1.23k"},  {999999, "999.99k"},
                                                 {1000000, "1m"}, {-2500, "-2.5k"}, {INT32_MIN, "-2.14b"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringUtils::FormatInt(number), text);
}

TEST(StringUtils, Percent) {
    EXPECT_EQ(StringUtils::ToPercent(0, 2), "0%");
    EXPECT_EQ(StringUtils::ToPercent(-1, 2), "-100%");
    EXPECT_EQ(StringUtils::ToPercent(0.125f, 2), "12.50%");
    EXPECT_EQ(StringUtils::ToPercent(0.125f, 2, true), "12.5%");
    EXPECT_EQ(StringUtils::ToPercent(0.5f, 2, true), "50%");
}

TEST(StringUtils, ParsesListsAndStrictNumbers) {
    EXPECT_THAT(StringUtils::ToInts("1,,x,3", ",", 7), ElementsAre(1, 7, 3));
    EXPECT_THAT(StringUtils::ToShorts("1::40000", "::", -1), ElementsAre(1, -1));
    EXPECT_THAT(StringUtils::SplitString("a..b.", "."), Optional(ElementsAre("a", "", "b", "")));
    EXPECT_FALSE(StringUtils::SplitString("", "."));
    EXPECT_THAT(StringUtils::StringToTupleList("[[1, 2],[ 3 ,4 ]]"), Optional(ElementsAre(Pair(1, 2), Pair(3, 4))));
    EXPECT_FALSE(StringUtils::StringToTupleList("[1,-2]"));
    EXPECT_ANY_THROW(StringUtils::StringToTupleList("[1,99999999999]"));

    const std::pair<const char*, int> cases[] = {
        {"-5", -5}, {"1999999999", 1999999999}, {"2000000000", 9}, {"1.5", 9}, {"-", 9}, {"", 9}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringUtils::StrToInt(text, 9), number) << text;

    const std::chrono::sys_seconds fallback;
    EXPECT_EQ(StringUtils::StrToDateTime("1970/1/2 00:01:05", fallback).time_since_epoch().count(), 86465);
    EXPECT_EQ(StringUtils::StrToDateTime("2023-02-30", fallback), fallback);
}

TEST(StringUtils, ChecksTypedText) {
    EXPECT_TRUE(StringUtils::CheckStopWords("xXShItXx"));
    EXPECT_FALSE(StringUtils::CheckStopWords("Classic assassin"));
    EXPECT_EQ(StringUtils::ReplaceBadChar("a@@b--c@-"), "abc@-");
    EXPECT_TRUE(StringUtils::IsValidEmail("a.b@example.com"));
    EXPECT_FALSE(StringUtils::IsValidEmail("a.b@example"));
    EXPECT_TRUE(StringUtils::IsURL("https://example.com/a-b?c=d"));
    EXPECT_FALSE(StringUtils::IsURL("ftp://example.com"));
}

TEST(ByteUtils, WritesBothByteOrdersWithinBounds) {
    std::array<uint8_t, 8> bytes{};
    ByteUtils::WriteTo(bytes, 0, int32_t{0x010203FF});
    ByteUtils::WriteToJava(bytes, 4, -2);
    EXPECT_EQ(ByteUtils::ToHex(bytes), "FF030201FFFFFFFE");
    EXPECT_EQ(ByteUtils::ReadToJava(bytes, 4), -2);
    EXPECT_THROW(ByteUtils::WriteTo(bytes, 7, uint16_t{1}), std::out_of_range);
    EXPECT_THROW(ByteUtils::ReadToJava(bytes, -1), std::out_of_range);
}

TEST(FolderUtils, CopiesKeepOrFlattenTheTree) {
    const base::TemporaryFolder temporary;
    const std::filesystem::path& root = temporary.Path();
    base::WriteFile(root / "from/sub/a.txt", "a");

    FolderUtils::CopyFilesToRootPath(root / "from", root / "tree");
    FolderUtils::CopyFiles(root / "from", root / "flat");
    FolderUtils::CopyFiles(root / "from", root / "top", FolderUtils::SearchOption::TopDirectoryOnly);
    EXPECT_EQ(base::ReadFile(root / "tree/sub/a.txt"), "a");
    EXPECT_EQ(base::ReadFile(root / "flat/a.txt"), "a");
    EXPECT_FALSE(base::ReadFile(root / "top/a.txt"));

    EXPECT_TRUE(FolderUtils::ClearFolder(root / "tree"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "tree"));
    EXPECT_FALSE(FolderUtils::ClearFolder(root / "missing"));
}

TEST(CollisionUtil, TouchingCountsForSectorEdgesButNotForBoxes) {
    const auto upright = glm::identity<glm::quat>();
    EXPECT_FALSE(CollisionUtil::CheckRectAndCircle({0, 0}, {2, 2}, upright, {2, 0}, 1));
    EXPECT_TRUE(CollisionUtil::CheckRectAndCircle({0, 0}, {-2, 2}, upright, {1.9f, 0}, 1));

    EXPECT_TRUE(CollisionUtil::CheckSetorAndCircle({0, 0}, 5, 90, {0, 5.5f}, 1));
    EXPECT_TRUE(CollisionUtil::CheckSetorAndCircle({0, 0}, 5, 90, {-3, 2}, 0.8f)); // 0.71 from the left edge
    EXPECT_FALSE(CollisionUtil::CheckSetorAndCircle({0, 0}, 5, 90, {-3, 2}, 0.6f));
    EXPECT_FALSE(CollisionUtil::CheckSetorAndCircle({0, 0}, 5, 90, {0, -2}, 1));
}

TEST(CollisionUtil, LinesAndArcs) {
    using base::Vec2;
    EXPECT_EQ(CollisionUtil::Point2LineProject({5, 3}, {0, 1}, {2, 1}), Vec2(5, 1));
    EXPECT_EQ(CollisionUtil::GetPointOnLineByX(0, 1, 1, 3, 2), Vec2(2, 5));
    EXPECT_EQ(CollisionUtil::GetPointOnLineByX(1, 1, 1, 3, 2), Vec2(2, 1));
    EXPECT_EQ(CollisionUtil::EMath::Parabola(Vec2(0), Vec2(4, 0), 2, 0.5f), Vec2(2, 2));
    EXPECT_EQ(CollisionUtil::EMath::Parabola(Vec2(0), Vec2(4, 0), 2, 1.5f), Vec2(4, -6));
}

TEST(AssetPaths, FormsLieInAFolderNamedAfterThem) {
    const std::string forms = "Assets/Tolv/AssetsHotfix/G/UI/UIForms/";
    EXPECT_EQ(AssetUtility::UI::GetUIFormAsset("G", "UIFormulaForm"), forms + "UIula/UIFormulaForm.prefab");
    EXPECT_EQ(AssetUtility::UI::GetUISubFormAsset("G", "UIStore_ItemSubForm"),
              forms + "UIStore/UIStore_ItemSubForm.prefab");
    EXPECT_EQ(AssetUtility::UI::GetUISubFormAsset("G", "UIStoreSubForm"), "");
}

TEST(AssetPaths, NamesAreLookedUpWithinTheirKind) {
    const AddressableRes table(
        R"({"Atlas": {"coin": {"ResPath": "a.png"}}, "Prefab": {"Row": {"ResPath": "row.prefab"}}})");
    EXPECT_EQ(table.GetPrefabPath("Row"), "row.prefab");
    EXPECT_FALSE(table.GetPrefabPath("coin"));
    EXPECT_FALSE(table.GetSpinePath("Row"));
    // It is parsed whole, so one past its bound is refused unparsed, however well it is formed.
    EXPECT_THAT([] { AddressableRes(R"({"Atlas": {}})" + std::string(AddressableRes::kMostBytes, ' ')); },
                testing::ThrowsMessage<std::length_error>(
                    testing::HasSubstr("2097165 bytes, more than the 2097152 that the table of asset names may have")));
}

TEST(FileUtils, SizeTexts) {
    EXPECT_EQ(FileUtils::GetLengthString(1023), "1023 Bytes");
    EXPECT_EQ(FileUtils::GetLengthString(1152), "1.13 KB"); // A tie, which goes away from zero.
    EXPECT_EQ(FileUtils::GetLengthString(1 << 20), "1.00 MB");
    EXPECT_EQ(FileUtils::GetLengthString(int64_t{1} << 40), "1024.00 GB");
    EXPECT_EQ(FileUtils::GetByteLengthString(int64_t{1} << 40), "1.00 TB");
    EXPECT_EQ(FileUtils::GetByteLengthString(INT64_MAX), "8.00 EB");
}

TEST(FileUtils, ReadsTheTableVersionList) {
    std::string version;
    const ConfigInfoMap entries = FileUtils::AnalyConfigXml(R"(<Root v="7">
        <FILEVERSION name="b.bytes" file="b" hashCode="-5" size="4194304" extension=".bytes"/>
        <Other name="c.bytes" file="c"/>
        <fileVersion name="a.bytes" file="a" size="0"/>
        <FileVersion name="again.bytes" file="b"/></Root>)",
                                                            version);

    EXPECT_EQ(version, "7");
    ASSERT_THAT(entries, ElementsAre(testing::Key("b"), testing::Key("a")));
    EXPECT_EQ(entries.at("b")->HashedPath(), "Datas/b.-5.bytes");
    EXPECT_EQ(entries.at("b")->DownloadLength(), int64_t{1} << 32);
    EXPECT_EQ(entries.at("a")->DownloadLength(), 1024);
    EXPECT_ANY_THROW(FileUtils::AnalyConfigXml("<Root/>", version));
    EXPECT_ANY_THROW(FileUtils::AnalyConfigXml("<Root v='1'>", version));
}

TEST(FileUtils, RefusesNamesThatLeaveTheirFolder) {
    for (const std::string attributes :
         {R"(name="../a")", R"(name="/etc/a")", R"(name="a\..\..\b")", R"(name="a" hashCode="/../../b")",
          R"(name="a" extension="/../../b")", R"(name="a" nameWithoutExtension="../b")"}) {
        std::string version;
        EXPECT_ANY_THROW(FileUtils::AnalyConfigXml("<Root v='1'><FileVersion " + attributes + "/></Root>", version))
            << attributes;
    }
    EXPECT_EQ(FileUtils::GetAssetBundleNameByUrl("https://host/a/b.bundle"), "b.bundle");
    for (const char* url : {"", "https://host/a/", "https://host/..", "https://host/..\\b"})
        EXPECT_FALSE(FileUtils::GetAssetBundleNameByUrl(url)) << url;
}

} // namespace
} // namespace startup
