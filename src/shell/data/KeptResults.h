// The results of runs that the server has not answered for yet, on the device, so that neither a lost reply nor a
// closed game loses a run. Each player has a file of their own in the home folder, kept/results-AREA-PLAYER.json: a
// JSON list of results, oldest first. It is written whole to a temporary, flushed and renamed over the old one, so that
// a kill at any moment leaves the old list or the new.
#pragma once

#include "base/Fields.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

struct KeptResult {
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
};

class KeptResults {
public:
    // A player who keeps losing replies has at most this many results waiting; a further one takes the oldest's place.
    static constexpr std::size_t kMostPerPlayer = 3;
    static constexpr std::uintmax_t kLargestFile = 16 * 1024;
    static constexpr std::size_t kLongestText = 64;

    explicit KeptResults(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    // The folder of the home that the game runs in.
    static KeptResults OfThisGame();

    // The player's results, oldest first. A file that does not read as theirs is set aside under a name of its own
    // beside it (".unreadable-" and the time), logged, and counts as none.
    std::vector<KeptResult> Of(int area, int player) const;
    // Keeps it, past the bound in the place of the oldest one, which is logged. Throws if it cannot be written.
    void Keep(const KeptResult& result) const;
    // Once the server has answered for the run. Throws if the list cannot be written.
    void Forget(int area, int player, const std::string& run) const;

    std::filesystem::path FileOf(int area, int player) const;

private:
    void Write(int area, int player, const std::vector<KeptResult>& results) const;
    void SetAside(const std::filesystem::path& file, const std::string& reason) const;

    std::filesystem::path m_folder;
};

} // namespace shell
