// What the server has not answered for yet, on the device, so that neither a lost reply nor a closed game loses it: the
// results of runs, and orders whose payment is not known to be settled. Each player has a file of each kind in the home
// folder, kept/KIND-AREA-PLAYER.json: a JSON list, oldest first. It is written whole to a temporary, flushed and
// renamed over the old one, so that a kill at any moment leaves the old list or the new.
#pragma once

#include "base/Fields.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

struct KeptResult {
    static constexpr const char* kKind = "results";
    // A player who keeps losing replies has at most this many results waiting; a further one takes the oldest's place.
    static constexpr std::size_t kMostPerPlayer = 3;

    std::string run; ///< The mark by which the server knows the run, so that it takes it once.
    int area = 0;
    int player = 0;
    std::string account; ///< The login that made it.
    int challenge = 0;   ///< The trial, or 0 for a chapter run.
    int chapter = 0;
    int distance = 0;
    bool won = false;
    int kill_monster = 0;
    int kill_warden = 0;
    int kill_boss = 0;
    int money = 0;
    std::int64_t ended = 0; ///< Unix seconds.
    VORLEK_FIELDS(run, area, player, account, challenge, chapter, distance, won, kill_monster, kill_warden, kill_boss,
                  money, ended)

    const std::string& Key() const { return run; }
    std::string Describe() const;
};

// An order that was paid for, or may have been, and that the server has not confirmed.
struct KeptOrder {
    static constexpr const char* kKind = "orders";
    static constexpr std::size_t kMostPerPlayer = 8;

    std::string order;
    int area = 0;
    int player = 0;
    std::string account; ///< The login that placed it.
    int store = 0;       ///< The product.
    std::int64_t placed = 0;
    bool told_unpaid = false; ///< The player has read that the server holds it unpaid.
    VORLEK_FIELDS(order, area, player, account, store, placed, told_unpaid)

    const std::string& Key() const { return order; }
    std::string Describe() const;
};

template <class Record>
class KeptRecords {
public:
    static constexpr std::uintmax_t kLargestFile = 16 * 1024;
    static constexpr std::size_t kLongestText = 64;

    explicit KeptRecords(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    // The folder of the home that the game runs in.
    static KeptRecords OfThisGame();

    // The player's records, oldest first. A file that does not read as theirs is set aside under a name of its own
    // beside it (".unreadable-" and the time), logged, and counts as none.
    std::vector<Record> Of(int area, int player) const;
    // Keeps it, in the place of one of the same key, or past the bound in the place of the oldest one, which is
    // logged. Throws if it cannot be written, or would not read back, as with a key or an account past kLongestText.
    void Keep(const Record& record) const;
    // Once the server has answered for it. Throws if the list cannot be written.
    void Forget(int area, int player, const std::string& key) const;

    std::filesystem::path FileOf(int area, int player) const;

private:
    void Write(int area, int player, const std::vector<Record>& records) const;
    void SetAside(const std::filesystem::path& file, const std::string& reason) const;

    std::filesystem::path m_folder;
};

using KeptResults = KeptRecords<KeptResult>;
using KeptOrders = KeptRecords<KeptOrder>;

} // namespace shell
