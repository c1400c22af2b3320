// Fetches the notices from the content server and has them shown: by themselves on the first visit to the hall, unless
// the player has asked not to see that very file again, and whenever the settings ask.
#pragma once

#include "base/Delegate.h"
#include "base/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace screens {

struct NoticeInfoData {
    static constexpr bool kIgnoreKeyCase = true;
    std::string title, info;
    VORLEK_FIELDS(title, info)
};

struct NoticeTabData {
    static constexpr bool kIgnoreKeyCase = true;
    std::string tabTitle;
    // Entries that are null in the file are left out.
    std::vector<std::shared_ptr<NoticeInfoData>> tabInfo;
    VORLEK_FIELDS(tabTitle, tabInfo)
    // Not in the file: whether its texts ran past what the form shows, and were cut.
    bool IsCut = false;
};

// The user data of UINoticeForm, passed by value.
struct NoticeOpenParams {
    std::vector<NoticeTabData> Notices;
    // Of the file as it was downloaded.
    std::string NoticeHash;
    bool IsAutoOpen = false;
};

namespace NoticeService {

inline constexpr auto LoadFailTip = "Notice failed to load. Please try again later.";

// What the form shows at most, a few times what the notices hold: the tabs that fit down its side, the entries of
// one tab, and the units of their texts together. What a file has past them is left out as it is read.
inline constexpr int kMostTabs = 8;
inline constexpr int kMostEntries = 16;
inline constexpr int kLongestNotice = 1920;

// Only the first call since the launch does anything.
void TryAutoOpen();
void OpenManual();
// With `needQueue` it waits for a hall with nothing over it.
void OpenNotice(NoticeOpenParams params, bool needQueue);
void LoadNoticeJson(base::Action<const std::string&> success, base::Action<> failure);

// Nothing for a file that cannot be read or has no tabs. What runs past the bounds above is left out and logged.
std::optional<NoticeOpenParams> TryCreateOpenParams(std::string_view rawJson, bool isAutoOpen);
// The file is written by hand, so one with bare quotes in its texts gets a second try.
std::optional<std::vector<NoticeTabData>> TryDeserializeNoticeJson(std::string_view rawJson, std::string& errorMessage);
std::string EscapeUnescapedQuotesInJsonStrings(std::string_view json);
bool IsClosingStringQuote(std::string_view json, std::size_t index);

// One hash is kept, for all accounts.
std::string CalculateHash(std::string_view rawJson);
bool IsAutoOpenSuppressed(const std::string& hash);
void SuppressAutoOpen(const std::string& hash);
void ClearAutoOpenSuppress(const std::string& hash);

} // namespace NoticeService
} // namespace screens
