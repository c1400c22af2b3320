// How a shown text is worded, as the blemish check reads it: words run together, and what is not written as English.
#pragma once

#include <string>
#include <string_view>

namespace drive {

// The word of `text` that runs a number and a word, or two words, together with no space, as "10Day(s)", "Level0" or
// "LegendaryWeapon" do; empty if none does. Non-ASCII characters count as blanks, so Chinese is never flagged.
std::string RunTogether(std::string_view text);
// What in `text` is not written as English is: a full-width punctuation mark such as "？" or "：", a doubled question
// mark, or a run of Chinese characters; empty if nothing is.
std::string NotEnglish(std::string_view text);

} // namespace drive
