/*
 * Pins down how JSON text becomes typed values and goes back to text. Gem and Ring list their
 * members with VORLEK_FIELDS, and FromJson and ToJson work through that list. The other tests
 * cover refused input and the masking of secrets.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

#include <map>

namespace base {
namespace {

struct Gem {
    int id = 0;
    float weight = 0;
    VORLEK_FIELDS(id, weight)
};

struct Ring {
    // The defaults are not empty, so that a key which is absent can be told from one that is null.
    std::string name = "plain";
    int break_ = 1;
    std::optional<std::vector<int>> marks;
    std::shared_ptr<Gem> centre = std::make_shared<Gem>();
    std::vector<std::shared_ptr<Gem>> gems;
    std::map<int, std::pair<int, std::string>> owners;
    VORLEK_FIELDS(name, break_, marks, centre, gems, owners)
};

TEST(Json, IntegersAreCoercedButNeverBent) {
    for (const char* text : {"12", "12.0", "1.2e1", "\"12\""})
        EXPECT_EQ(FromJson<int>(ParseJson(text)), 12) << text;
    // 2147483648 is one more than an int holds, and 18446744073709551615 would turn into -1 if it
    // were cut to 32 bits.
    for (const char* text : {"12.5", "null", "\"12x\"", "\"\"", "[12]", "{}", "2147483648", "-2147483649", "1e300",
                             "18446744073709551615", "\"99999999999\""})
        EXPECT_THROW(FromJson<int>(ParseJson(text)), JsonError) << text;
    EXPECT_THROW(FromJson<unsigned>(-1), JsonError);
    EXPECT_THROW(FromJson<float>(1e39), JsonError);
    EXPECT_THROW(FromJson<float>("nan"), JsonError);
    EXPECT_EQ(FromJson<std::string>(7), "7");
    EXPECT_TRUE(FromJson<bool>(1) && FromJson<bool>("True"));
}

TEST(Json, NullDiffersFromAbsent) {
    // Keys are case-sensitive: "Name" does not set `name`, and unknown keys are skipped.
    const auto untouched = FromJson<Ring>(ParseJson(R"({"Name":"x","unknown":[1]})"));
    EXPECT_EQ(untouched.name, "plain");
    EXPECT_TRUE(untouched.centre);
    // Null empties a string or pointer, while a null inside a list of pointers is dropped, which
    // leaves one gem of two.
    const auto cleared = FromJson<Ring>(ParseJson(R"({"name":null,"centre":null,"marks":[],"gems":[null,{"id":2}]})"));
    EXPECT_EQ(cleared.name, "");
    EXPECT_FALSE(cleared.centre);
    EXPECT_TRUE(cleared.marks);
    ASSERT_EQ(cleared.gems.size(), 1u);
    EXPECT_EQ(cleared.gems[0]->id, 2);
}

TEST(Json, RecordsRoundTripInOrderAndInAscii) {
    // The text must come back byte for byte: `break_` is written without its underscore, and the
    // map's int key as a string.
    const std::string text = R"({"name":"\u00e9\ud83d\ude00\n\u007f","break":3,"marks":null,)"
                             R"("centre":{"id":1,"weight":0.1},"gems":[],"owners":{"7":[1,"a"]}})";
    EXPECT_EQ(WriteJson(ToJson(FromJson<Ring>(ParseJson(text)))), text);
    EXPECT_EQ(WriteJson("\xff"), R"("\ufffd")");
}

TEST(Json, BadTextIsRefusedWithoutBeingQuoted) {
    // Nesting is limited, so 65 levels are refused even when balanced. Brackets inside a string,
    // as below, do not count.
    for (const std::string& text : {std::string(100000, '['), std::string("{\"token\":\"hush"), std::string("1e999"),
                                    std::string(65, '[') + std::string(65, ']'), std::string()}) {
        try {
            ParseJson(text);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string(error.what()).find("hush"), std::string::npos);
        }
    }
    EXPECT_TRUE(TryParseJson("[\"\\\"" + std::string(100, '[') + "\"]"));
    EXPECT_TRUE(TryParseJson("\xEF\xBB\xBF{}"));
}

TEST(Json, SecretsAreMaskedAtAnyDepth) {
    EXPECT_EQ(WriteJson(MaskSecrets(ParseJson(R"({"token":"a","rows":[{"Password":1,"in":{"secret":[2]},"id":3}]})"))),
              R"({"token":"***","rows":[{"Password":"***","in":{"secret":"***"},"id":3}]})");
}

} // namespace
} // namespace base
