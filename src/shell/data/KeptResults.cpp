/*
 * Reads a player's whole list from disk, changes it in memory and writes it back; nothing is
 * cached, so each call sees the file as it is. A list is accepted or refused as a whole, and a
 * refused one is moved aside so that a fresh list can start. Keep applies the same test to a
 * record before writing as Of does after reading. There is no lock, so calls that change the same
 * player's file must not overlap.
 */
#include "shell/data/KeptResults.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "startup/runtime/Logger.h"

#include <algorithm>
#include <chrono>

namespace shell {
namespace {

namespace fs = std::filesystem;
using startup::Logger;

constexpr std::size_t kLongestText = KeptResults::kLongestText;

// Whether a record may stand in the list of this player. Its own area and player must match those
// in the file name, so a file copied under another player's name is refused. An empty key is
// refused too, because Keep and Forget find records by key.
template <class Record>
bool Sound(const Record& record, int area, int player) {
    bool fits = true;
    // Chosen at compile time: KeptOrder has no chapter and KeptResult no store, so a plain `if`
    // would not compile.
    if constexpr (std::is_same_v<Record, KeptResult>)
        fits = record.challenge >= 0 && record.chapter >= 0;
    else
        fits = record.store >= 0;
    return fits && record.area == area && record.player == player && !record.Key().empty() &&
           record.Key().size() <= kLongestText && record.account.size() <= kLongestText;
}

} // namespace

std::string KeptResult::Describe() const {
    return fmt::format("the run of chapter {} that ended at {}", chapter, ended);
}

std::string KeptOrder::Describe() const {
    return fmt::format("order {} of product {} placed at {}", order, store, placed);
}

template <class Record>
KeptRecords<Record> KeptRecords<Record>::OfThisGame() {
    return KeptRecords(engine::Engine::Get().Options().homeDirectory / "kept");
}

template <class Record>
fs::path KeptRecords<Record>::FileOf(int area, int player) const {
    return m_folder / fmt::format("{}-{}-{}.json", Record::kKind, area, player);
}

template <class Record>
std::vector<Record> KeptRecords<Record>::Of(int area, int player) const {
    const fs::path file = FileOf(area, player);
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    // A player with nothing kept ends here, without a log entry.
    if (missing) return {};
    // Tested before reading, so that an oversized file is not loaded into memory.
    if (size > kLargestFile) {
        SetAside(file, fmt::format("{} bytes, past the bound of {}", size, kLargestFile));
        return {};
    }
    const std::optional<std::string> bytes = base::ReadFile(file);
    const std::optional<base::Json> json = bytes ? base::TryParseJson(*bytes) : std::nullopt;
    std::optional<std::vector<Record>> records;
    // `records` stays empty if any step fails, and one branch below handles them all. Lowering
    // kMostPerPlayer would make longer lists already on disk fail here instead of being trimmed.
    if (json && json->is_array() && json->size() <= Record::kMostPerPlayer)
        records = base::TryFromJson<std::vector<Record>>(*json);
    if (!records || !std::ranges::all_of(*records, [&](const Record& r) { return Sound(r, area, player); })) {
        SetAside(file, fmt::format("not a list of this player's {}", Record::kKind));
        return {};
    }
    return *std::move(records);
}

template <class Record>
void KeptRecords<Record>::Keep(const Record& record) const {
    // Written, it would set aside the whole list at the next reading, and the other records with it.
    if (!Sound(record, record.area, record.player))
        throw std::invalid_argument(fmt::format("a record of {} with a key of {} bytes and an account of {} bytes, "
                                                "past the bound of {}, is not kept",
                                                Record::kKind, record.Key().size(), record.account.size(),
                                                kLongestText));
    // If the old file was just set aside, this is empty and the new list starts with this record
    // alone.
    std::vector<Record> records = Of(record.area, record.player);
    const auto same = std::ranges::find(records, record.Key(), &Record::Key);
    // A replaced record keeps its position, and so its age, and a full list drops nothing for it.
    if (same != records.end()) {
        *same = record;
        return Write(record.area, record.player, records);
    }
    // Room is made before the push, so that the written list stays within the bound that Of
    // accepts: of 3 results the oldest goes, and the new one makes 3 again.
    while (records.size() >= Record::kMostPerPlayer) {
        Logger::Error(fmt::format("Kept {} of player {}: {} is dropped for a newer one", Record::kKind, record.player,
                                  records.front().Describe()));
        records.erase(records.begin());
    }
    records.push_back(record);
    Write(record.area, record.player, records);
}

template <class Record>
void KeptRecords<Record>::Forget(int area, int player, const std::string& key) const {
    std::vector<Record> records = Of(area, player);
    // An unknown key leaves the file unwritten, so forgetting twice does no harm.
    if (std::erase_if(records, [&](const Record& kept) { return kept.Key() == key; }) == 0) return;
    Write(area, player, records);
}

template <class Record>
void KeptRecords<Record>::Write(int area, int player, const std::vector<Record>& records) const {
    const fs::path file = FileOf(area, player);
    if (records.empty()) return base::RemoveFileDurably(file);
    base::WriteFileDurably(file, base::WriteJson(base::ToJson(records)));
}

template <class Record>
void KeptRecords<Record>::SetAside(const fs::path& file, const std::string& reason) const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    fs::path aside = file;
    // Appends to the file name itself: results-1-2.json becomes results-1-2.json.unreadable-TIME,
    // in the same folder. The milliseconds keep it apart from copies set aside earlier.
    aside += fmt::format(".unreadable-{}", std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        return Logger::Error(fmt::format("The kept {} {} do not read ({}) and cannot be set aside: {}", Record::kKind,
                                         file.string(), reason, error.message()));
    Logger::Error(fmt::format("The kept {} {} do not read ({}); they are set aside as {}", Record::kKind, file.string(),
                              reason, aside.filename().string()));
}

// The member templates are defined in this source file, so a further kind of record needs its own
// line here, or its users will not link.
template class KeptRecords<KeptResult>;
template class KeptRecords<KeptOrder>;

} // namespace shell
