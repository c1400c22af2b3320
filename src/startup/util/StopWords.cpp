#include "startup/util/StringUtils.h"

#include "base/Text.h"

#include <algorithm>

namespace startup::StringUtils {
namespace {

// Lower case. An entry matches inside longer words too, so the list holds none that hides in an innocent one.
constexpr std::string_view kStopWords[] = {
    "fuck",   "shit",      "bitch", "asshole", "bastard", "whore", "slut", "dickhead", "wanker", "porn",
    "hitler", "free gems", "傻逼",  "混蛋",    "王八蛋",  "去死",  "色情", "赌博",     "外挂",   "代充",
};

} // namespace

bool CheckStopWords(std::string_view sentence) {
    const std::string lowered = base::ToLower(sentence);
    return std::ranges::any_of(kStopWords, [&](std::string_view word) { return base::Contains(lowered, word); });
}

} // namespace startup::StringUtils
