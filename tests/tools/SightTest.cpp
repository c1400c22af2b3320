/*
 * Checks the two functions that look for badly worded text on the screen: one finds words run
 * together with numbers or other words, the other finds marks and characters that do not belong in
 * English. Both return the piece that offends, or an empty string if there is none, so the tests
 * pair a text with the piece expected from it.
 */
#include "tools/drive/Wording.h"

#include <gtest/gtest.h>

#include <span>

namespace drive {
namespace {

using Case = std::pair<const char*, const char*>; // A text, and what the check finds in it.

// Takes the check as a parameter, so that both functions share the loop. The text is printed on
// failure, as the piece alone would not tell the case.
template <class Check>
void ExpectFinds(Check check, std::span<const Case> cases) {
    for (const auto& [text, found] : cases)
        EXPECT_EQ(check(text), found) << text;
}

TEST(RunTogether, FindsAWordRunIntoANumberOrAnotherWord) {
    // Only the first find is returned: "0Level › 1Level" gives "0Level". The piece leaves out what
    // stands around it, such as the brackets of "[Day7]", and ends at a slash, so "Refresh(1/1)"
    // gives "Refresh(1".
    const Case joined[]{
        {"680Diamonds", "680Diamonds"},
        {"Lasts 10Day(s)", "10Day(s)"},
        {"0Level › 1Level", "0Level"},
        {"Level0", "Level0"},
        {"LegendaryWeapon", "LegendaryWeapon"},
        {"Weapon DamageAmplification", "DamageAmplification"},
        {"0/1Time(s)", "1Time(s)"},
        {"Remaining Attemptsx1", "Attemptsx1"},
        {"[Day7]", "Day7"},
        {"3 Day(s)Left", "Day(s)Left"},
        {"Refresh(1/1)", "Refresh(1"},
        {"Blade Damage+4%", "Damage+4%"},
        {"Cooldown Cut-8.5% now", "Cut-8.5%"},
        {"2.Buzzing Orchard", "2.Buzzing"},
    };
    ExpectFinds(RunTogether, joined);
}

TEST(RunTogether, LetsNumbersUnitsAndShortNamesBe) {
    // These lie close to the faults above. A space before the sign clears "Damage +4%", and names
    // as short as HP, Lv or T may touch their number where Level may not. Chinese beside a number
    // is left alone here.
    for (const char* text : {"680 Diamonds",
                             "Remaining Attempts x1",
                             "2x",
                             "x12",
                             "HP",
                             "HP100",
                             "HP+5",
                             "Blade Damage +4%",
                             "Shield -20",
                             "x-1",
                             "Lv.5",
                             "Lv5",
                             "T2 Weapon",
                             "5s",
                             "100%",
                             "12.5K",
                             "2. Buzzing Orchard",
                             "v1.2",
                             "3D",
                             "1 d 2 h 3 m 4 s",
                             "1st",
                             "12:30",
                             "Day 7 (Day(s))",
                             "10天",
                             "等级0",
                             "<Level>",
                             ""})
        EXPECT_EQ(RunTogether(text), "") << text;
}

TEST(NotEnglish, FindsFullWidthMarksDoubledQuestionsAndChinese) {
    // Doubled question marks count after a word, but a text of nothing else passes. Emoji, curly
    // quotes, dashes and the multiplication sign pass as well, so being outside ASCII is not
    // enough to be found.
    const Case cases[]{
        {"Exit and Settle?？", "?？"},
        {"Really??", "??"},
        {"Current Progress：36%", "："},
        {"Please enter a club name！", "！"},
        {"Reward（x2）", "（"},
        {"8.96 MB/8.96 MB  当前下载速度每秒35.83 MB", "当前下载速度每秒"},
        {"Exit and Settle?", ""},
        {"Current Progress: 36%", ""},
        {"Why? Because!", ""},
        {"????", ""},
        {"8.96 MB / 8.96 MB, 35.83 MB/s", ""},
        {"Dragon 🐉 … “quoted” – 2×", ""},
        {"", ""},
    };
    ExpectFinds(NotEnglish, cases);
}

} // namespace
} // namespace drive
