/*
 * Checks a key-value store that uses two files for each key: the one in Extensions names the
 * value's type, and the one in DataType, named after key and type, holds the value. SetData writes
 * the value before the name, and GetData goes from the name to the value, so a value that fails to
 * be written leaves the earlier one readable. The tests compare raw bytes, damage or block files
 * by hand, and read back through the same functions.
 */
#include "base/Bytes.h"
#include "base/Files.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "tests/support/EngineTest.h"

namespace shell::LocalDataSaveUtil {
namespace {

struct LocalStore : tests::EngineTest {
    std::filesystem::path File(const char* name) const { return engine.Options().homeDirectory / name; }
};

TEST_F(LocalStore, FilesAreInThePublishedFormat) {
    const std::string header = "0001000000ffffffff0100000000000000";
    SetData("CurrencyType", 3);
    EXPECT_EQ(base::ToHex(*base::ReadFile(File("Extensions/CurrencyType.dat"))),
              header + "0601000000" + "05" + base::ToHex("Int32") + "0b");
    // Each text follows its length: 0c is 12 for System.Int32, and 07 is for m_value. The stored 3
    // comes as four bytes, lowest first: 03000000.
    EXPECT_EQ(base::ToHex(*base::ReadFile(File("DataType/CurrencyType.Int32"))),
              header + "0401000000" + "0c" + base::ToHex("System.Int32") + "01000000" + "07" + base::ToHex("m_value") +
                  "0008" + "03000000" + "0b");

    GameConfig::SettingData::SetSoundEffect(false);
    EXPECT_EQ(DecodeStoredValue(*base::ReadFile(File("DataType/SettingData.SerializableData"))),
              StoredValue(R"({"Music":true,"SoundEffect":false})"));
}

TEST_F(LocalStore, ValuesComeBackAndCanBeDeleted) {
    const std::string longText(20'000, 'x');
    SetData("key", true);
    SetData("key", longText);
    SetData("real", 0.25);
    SetData("list", std::vector{1, 2});
    EXPECT_EQ(GetData<std::string>("key"), longText);
    EXPECT_EQ(GetData<double>("real"), 0.25);
    EXPECT_EQ(GetData<std::vector<int>>("list"), (std::vector{1, 2}));
    EXPECT_EQ(DataExistAndGetValue("list"), "List");
    // Reading a value as another type throws, while an absent key gives nullopt, so a caller can
    // tell the two apart.
    EXPECT_ANY_THROW(GetData<int>("key"));

    Delete("key");
    EXPECT_EQ(GetData<std::string>("key"), std::nullopt);
    EXPECT_FALSE(exists(File("DataType/key.String")));
    remove(File("DataType/real.Double"));
    EXPECT_EQ(GetData<double>("real"), std::nullopt);
    EXPECT_TRUE(Logged("Doesn't Exit:/DataType/real.Double"));
    DeleteAllData();
    EXPECT_TRUE(is_empty(File("DataType")) && is_empty(File("Extensions")));
}

TEST_F(LocalStore, NoTruncationOrOverlongLengthIsAccepted) {
    for (const StoredValue& value : {StoredValue("text"), StoredValue(std::int64_t{7})}) {
        const std::string bytes = EncodeStoredValue(value);
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_THROW(DecodeStoredValue(bytes.substr(0, length)), std::runtime_error);
    }
    // The header takes 17 bytes and the start of the record 5, so 22 bytes keep all that precedes
    // the text's length. The 0xFF bytes then stand where that length is read.
    EXPECT_THROW(DecodeStoredValue(EncodeStoredValue("").substr(0, 22) + std::string(12, '\xFF')), std::runtime_error);
}

TEST_F(LocalStore, AWriteReplacesFilesWholeAndTheValueComesFirst) {
    SetData("key", 1);
    // A file replaced in place would change under every name it has.
    create_hard_link(File("DataType/key.Int32"), File("copy"));
    SetData("key", 2);
    EXPECT_EQ(DecodeStoredValue(*base::ReadFile(File("copy"))), StoredValue(1));
    EXPECT_EQ(GetData<int>("key"), 2);

    // When the value cannot be written, the key still names the one that was.
    create_directories(File("DataType/key.String/blocked"));
    // key.String is now a folder with something in it, so no file can take its name. The type
    // entry must not have moved on to String when this throws.
    EXPECT_ANY_THROW(SetData("key", std::string("text")));
    EXPECT_EQ(GetData<int>("key"), 2);
}

TEST_F(LocalStore, NothingOutsideItsFoldersIsTouched) {
    for (const char* key : {"../escape", "/tmp/escape", "a/b", "a\\b", ""})
        EXPECT_THROW(SetData(key, 1), std::invalid_argument) << key;

    // A type name that leads from the value's folder to another file.
    base::WriteFile(File("precious"), EncodeStoredValue("secret"));
    create_directories(File("DataType/key.x"));
    // The value's path becomes DataType/key.x/../../precious, which leads to precious in the home
    // folder, since key.x exists.
    base::WriteFile(File("Extensions/key.dat"), EncodeStoredValue("x/../../precious"));
    EXPECT_EQ(TryGetData<std::string>("key"), std::nullopt);
    Delete("key");
    EXPECT_TRUE(exists(File("precious")));
    EXPECT_FALSE(DataExist("key"));
}

} // namespace
} // namespace shell::LocalDataSaveUtil
