/*
 * Looks for the first flaw in the wording of a text and returns the piece that shows it, or an
 * empty string where there is none, so a caller tests the result for emptiness. Neither function
 * keeps any state. The first compares bytes and knows ASCII letters and digits alone, while the
 * second decodes UTF-8 and compares whole code points.
 */
#include "tools/drive/Wording.h"

#include "base/Text.h"

namespace drive {

std::string RunTogether(std::string_view text) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto letter = [&](char c) { return upper(c) || lower(c); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Brackets count as part of a word, so "Day(s)Left" comes back whole; a dot or a sign does
    // not, so those cases below put their pieces together themselves.
    const auto inWord = [&](char c) { return letter(c) || digit(c) || c == '(' || c == ')'; };
    // The word that holds the join, as far as its ends.
    const auto around = [&](std::size_t at) {
        std::size_t from = at, to = at + 1;
        while (from > 0 && inWord(text[from - 1]))
            --from;
        while (to < text.size() && inWord(text[to]))
            ++to;
        return std::string(text.substr(from, to - from));
    };
    // The length of the run of letters that ends at i, and how many of them are small. At the "l"
    // before the digit, "Level0" has 5 and 4 and is reported; "Lv5" has too few letters, and
    // "HP100" no small ones.
    std::size_t letters = 0, lowers = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i], next = text[i + 1];
        letters = letter(c) ? letters + 1 : 0;
        lowers = letter(c) ? lowers + lower(c) : 0;
        // "680Diamonds", but not "5s", "2x" or "3D".
        if (digit(c) && upper(next) && i + 2 < text.size() && lower(text[i + 2])) return around(i);
        // "Level0", "Attemptsx1", but not "Lv5", "T2" or "HP100".
        if (digit(next) && letters >= 3 && lowers > 0) return around(i);
        // "2.Buzzing Orchard", but not "12.5K" or "Lv.5".
        if (digit(c) && next == '.' && i + 3 < text.size() && upper(text[i + 2]) && lower(text[i + 3]))
            return around(i) + "." + around(i + 2);
        // "LegendaryWeapon".
        if (lower(c) && upper(next)) return around(i);
        // "Day(s)Left".
        if (c == ')' && (letter(next) || digit(next))) return around(i);
        // "Refresh(1/1)", but not "Day(s)".
        if (letter(c) && next == '(' && i + 2 < text.size() && digit(text[i + 2])) return around(i);
        // "Damage+4%", but not "HP+5" or "x-1".
        if ((next == '+' || next == '-') && letters >= 3 && lowers > 0 && i + 2 < text.size() && digit(text[i + 2])) {
            // For "Damage+4%", i is 5 and `to` stops at 9, so "+4%" is added to "Damage".
            std::size_t to = i + 2;
            while (to < text.size() && (digit(text[to]) || text[to] == '.' || text[to] == '%'))
                ++to;
            return around(i) + std::string(text.substr(i + 1, to - i - 1));
        }
    }
    return {};
}

std::string NotEnglish(std::string_view text) {
    const std::u32string codes = base::ToUtf32(text);
    const auto chinese = [](char32_t c) {
        return (c >= 0x2E80 && c < 0x3000) || (c >= 0x3040 && c < 0xA000) || (c >= 0xF900 && c < 0xFB00);
    };
    const auto fullWidth = [](char32_t c) { return (c >= 0x3000 && c < 0x3040) || (c >= 0xFF00 && c < 0xFFF0); };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (fullWidth(codes[i])) return base::ToUtf8(codes.substr(i, 1));
        // "????" alone stands for what is not known yet.
        const bool afterWord = i > 0 && codes[i - 1] != '?' && codes[i - 1] != ' ';
        if (codes[i] == '?' && afterWord && i + 1 < codes.size() && (codes[i + 1] == '?' || codes[i + 1] == U'？'))
            return base::ToUtf8(codes.substr(i, 2));
        if (chinese(codes[i])) {
            std::size_t to = i;
            // Takes the whole run, so that the message shows a phrase rather than its first
            // character.
            while (to < codes.size() && chinese(codes[to]))
                ++to;
            return base::ToUtf8(codes.substr(i, to - i));
        }
    }
    return {};
}

} // namespace drive
