/*
 * Two paths lead through here: the automatic one on a visit to the hall and the manual one from
 * the settings. Both download the text with LoadNoticeJson, turn it into NoticeOpenParams with
 * TryCreateOpenParams, and end in OpenNotice. They differ in how they fail: the automatic path
 * only logs, and also stops at a suppressed hash, while the manual path answers the player with a
 * tip. Two flags in a shared State keep either path from starting twice. Parsing is strict first,
 * then tried once more on a copy with bare quotes escaped.
 */
#include "screens/hall/NoticeService.h"

#include "base/Bytes.h"
#include "base/Json.h"
#include "base/Text.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace screens::NoticeService {
namespace {

using startup::Logger;

constexpr auto kSuppressKey = "NoticeAutoSuppressHash";

// The first flag is set once and not reset here. The second spans a manual request: OpenManual
// sets it and OnManualLoaded clears it, whatever the outcome.
struct State {
    bool s_HasAutoOpenChecked = false;
    bool s_IsLoadingManual = false;
};

// Tabs and entries past their bounds are dropped as they are read, so that a file of any length holds no more than the
// bounds' worth in memory. The counts say how many the file had.
std::optional<std::vector<NoticeTabData>> Parse(std::string_view json, std::string& error, int& tabs,
                                                std::vector<int>& entries) {
    // Reset here because a failed first try leaves partial counts behind, and the second try uses
    // the same variables.
    tabs = 0;
    entries.clear();
    // The list is at depth 0, its tabs at 1, their keys at 2, and the entries in a kept tab's list at 3. The parser
    // still reports what lies in a tab that was left out, and another key's value may nest as deep as the entries.
    bool inEntries = false;
    // Only the start of a value counts, so an object or array is not counted again at its end.
    // With 10 tabs in the file, `tabs` ends at 10 while `entries` has 8 elements; with 20 entries
    // in a kept tab, its element reaches 20 while 16 are kept. A null entry arrives as a value, so
    // it counts as well.
    const auto keep = [&](int depth, base::Json::parse_event_t event, base::Json& parsed) {
        using Event = base::Json::parse_event_t;
        // Compared without case, as NoticeTabData reads its keys.
        if (event == Event::key && depth == 2)
            inEntries = tabs <= kMostTabs && base::EqualsIgnoreCase(parsed.get_ref<const std::string&>(), "tabInfo");
        if (event != Event::object_start && event != Event::array_start && event != Event::value) return true;
        if (depth == 1) {
            // A tab that is not an object sends no key, so the flag must not carry over from the
            // tab before.
            inEntries = false;
            if (++tabs <= kMostTabs) entries.push_back(0);
            return tabs <= kMostTabs;
        }
        return depth != 3 || !inEntries || ++entries.back() <= kMostEntries;
    };
    try {
        return base::FromJson<std::vector<NoticeTabData>>(base::ParseJson(json, keep));
    } catch (const base::JsonError& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

// Every text of a tab together within the bound, in the order the form shows them; the rest is cut, and the tab says
// so.
void CutToTheLongest(NoticeTabData& tab) {
    // The budget is in UTF-16 units and shrinks as texts are taken. A title of 20 units leaves
    // 1920 - 20 - 2 = 1898; an info of 2000 is then cut to 1898, the budget drops to 0, and every
    // later text that is not empty becomes empty. Empty texts cost nothing, not even the line
    // break.
    int left = kLongestNotice;
    const auto take = [&](std::string& text) {
        const int units = base::Utf16Length(text);
        if (units > left) {
            text = base::TruncateUtf16(text, left);
            tab.IsCut = true;
        }
        if (units > 0) left = std::max(0, left - units - 2); // and the line break after it
    };
    take(tab.tabTitle);
    // Entries are dereferenced unchecked, which relies on null ones having been left out of
    // tabInfo.
    for (const std::shared_ptr<NoticeInfoData>& entry : tab.tabInfo) {
        take(entry->title);
        take(entry->info);
    }
    if (tab.IsCut)
        Logger::Warning(fmt::format("The notice \"{}\" is longer than the {} units that the form shows: it is cut",
                                    tab.tabTitle, kLongestNotice));
}

// Runs only after a successful parse, so a failed first try logs nothing about bounds. `entries`
// runs parallel to `notices` and holds the file's own counts, which is how an overrun is still
// known after the surplus is gone.
void Bound(std::vector<NoticeTabData>& notices, int tabs, const std::vector<int>& entries) {
    if (tabs > kMostTabs)
        Logger::Warning(
            fmt::format("The notice list has {} tabs, more than the {} that the form shows: the rest are left out",
                        tabs, kMostTabs));
    for (std::size_t index = 0; index < notices.size() && index < entries.size(); ++index) {
        CutToTheLongest(notices[index]); // first, so that the title named below is cut too
        if (entries[index] > kMostEntries)
            Logger::Warning(fmt::format("The notice \"{}\" has {} entries, more than the {} that the form "
                                        "shows: the rest are left out",
                                        notices[index].tabTitle, entries[index], kMostEntries));
    }
}

void OnAutoLoaded(const std::string& text) {
    // Parsed before the suppression check, because the hash to compare comes with the parameters.
    std::optional<NoticeOpenParams> params = TryCreateOpenParams(text, true);
    if (!params) return Logger::Warning("Auto notice parse failed or notice data is empty.");
    if (IsAutoOpenSuppressed(params->NoticeHash)) return Logger::Debug("Auto notice skipped by suppressed hash.");
    OpenNotice(*std::move(params), true);
}

void OnManualLoaded(const std::string& text) {
    // Cleared before anything can return, so that the settings can ask again after a failure too.
    base::Static<State>().s_IsLoadingManual = false;
    std::optional<NoticeOpenParams> params = TryCreateOpenParams(text, false);
    if (!params) return ui::UIExtension::OpenTips(LoadFailTip, true);
    OpenNotice(*std::move(params), false);
}

} // namespace

void TryAutoOpen() {
    // Set before the request goes out, so a failed download is not tried again by a later visit.
    if (std::exchange(base::Static<State>().s_HasAutoOpenChecked, true)) return;
    LoadNoticeJson([](const std::string& text) { OnAutoLoaded(text); },
                   [] { Logger::Warning("Auto notice load failed."); });
}

void OpenManual() {
    if (std::exchange(base::Static<State>().s_IsLoadingManual, true)) return;
    // A failed download is passed on as an empty text, which TryCreateOpenParams rejects, so it
    // ends in the same tip as an unreadable file.
    LoadNoticeJson([](const std::string& text) { OnManualLoaded(text); }, [] { OnManualLoaded({}); });
}

void OpenNotice(NoticeOpenParams params, bool needQueue) {
    ui::UIExtension::OpenUI(ui::EUIFormId::UINoticeForm, ui::FormData(std::move(params)), needQueue,
                            needQueue ? ui::EUIFormId::UIMainBattleForm : ui::UIExtension::kNoAnchor);
}

// Without a configured path `failure` runs before this returns. Callers must therefore have set
// their own state beforehand, as OpenManual does with its flag.
void LoadNoticeJson(base::Action<const std::string&> success, base::Action<> failure) {
    const std::string url = shell::CustomGameEntry::GameConfig()->NoticeJsonFilePath();
    if (!url.empty())
        return shell::CustomGameEntry::HttpRequestManager()->HttpGetTextRequest(url, std::move(success),
                                                                                std::move(failure));
    Logger::Error("NoticeJsonFilePath is empty.");
    failure();
}

std::optional<NoticeOpenParams> TryCreateOpenParams(std::string_view rawJson, bool isAutoOpen) {
    // A blank file is turned away without an error in the log; so is a list without tabs below.
    // Only a parse failure is logged as an error.
    if (base::Trim(rawJson).empty()) return std::nullopt;
    std::string error;
    std::optional<std::vector<NoticeTabData>> notices = TryDeserializeNoticeJson(rawJson, error);
    if (!notices) Logger::Error("Notice json parse failed:" + error);
    if (!notices || notices->empty()) return std::nullopt;
    // The hash is of the raw text, not of the repaired or cut one, so the same download gives the
    // same hash however it was read.
    return NoticeOpenParams{*std::move(notices), CalculateHash(rawJson), isAutoOpen};
}

std::optional<std::vector<NoticeTabData>> TryDeserializeNoticeJson(std::string_view rawJson,
                                                                   std::string& errorMessage) {
    errorMessage.clear();
    int tabs = 0;
    std::vector<int> entries;
    auto notices = Parse(rawJson, errorMessage, tabs, entries);
    if (!notices) {
        const std::string repaired = EscapeUnescapedQuotesInJsonStrings(rawJson);
        // Nothing was escaped, so a second parse would fail in the same way; errorMessage keeps
        // the first error.
        if (repaired == rawJson) return std::nullopt;
        std::string secondError;
        notices = Parse(repaired, secondError, tabs, entries);
        // Empty after a successful repair, else both errors joined.
        errorMessage = notices ? "" : errorMessage + " Fallback parse failed:" + secondError;
        if (!notices) return std::nullopt;
        Logger::Warning("Notice json contains unescaped quotes in string values. Please fix the CDN json.");
    }
    Bound(*notices, tabs, entries);
    return notices;
}

// Copies the text and puts a backslash before each quote that stands inside a string without
// ending it. In {"info":"say "hi" now"} the quotes around hi are followed by h and n, so both are
// escaped; the last one is followed by } and closes the string.
std::string EscapeUnescapedQuotesInJsonStrings(std::string_view json) {
    std::string repaired;
    bool inString = false, escaped = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const char character = json[index];
        if (character == '"' && !escaped) {
            if (inString && !IsClosingStringQuote(json, index))
                repaired += '\\';
            else
                inString = !inString;
        }
        // A backslash that is itself escaped does not escape what follows: after two of them a
        // quote counts as a real one.
        escaped = character == '\\' && !escaped && inString;
        repaired += character;
    }
    return repaired;
}

// A quote closes its string if the next character past any blanks is a comma, a bracket, a brace
// or a colon, or if the text ends there. The colon is for keys.
bool IsClosingStringQuote(std::string_view json, std::size_t index) {
    const std::string_view rest = base::Trim(json.substr(index + 1));
    return rest.empty() || rest.find_first_of(",}]:") == 0;
}

std::string CalculateHash(std::string_view rawJson) {
    return base::ToHex(base::Sha256(rawJson));
}

bool IsAutoOpenSuppressed(const std::string& hash) {
    // An empty hash never counts as suppressed, whatever is stored.
    return !hash.empty() && shell::LocalDataSaveUtil::TryGetAppData<std::string>(kSuppressKey) == hash;
}

void SuppressAutoOpen(const std::string& hash) {
    if (!hash.empty()) shell::LocalDataSaveUtil::SetAppData(kSuppressKey, hash);
}

void ClearAutoOpenSuppress(const std::string& hash) {
    // Deletes only if the stored hash is this one, so that clearing it for one file leaves another
    // file's suppression in place.
    if (IsAutoOpenSuppressed(hash)) shell::LocalDataSaveUtil::DeleteAppData(kSuppressKey);
}

} // namespace screens::NoticeService
