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

bool Sound(const KeptResult& result, int area, int player) {
    return result.area == area && result.player == player && !result.run.empty() &&
           result.run.size() <= KeptResults::kLongestText && result.account.size() <= KeptResults::kLongestText &&
           result.challenge >= 0 && result.chapter >= 0;
}

} // namespace

KeptResults KeptResults::OfThisGame() {
    return KeptResults(engine::Engine::Get().Options().homeDirectory / "kept");
}

fs::path KeptResults::FileOf(int area, int player) const {
    return m_folder / fmt::format("results-{}-{}.json", area, player);
}

std::vector<KeptResult> KeptResults::Of(int area, int player) const {
    const fs::path file = FileOf(area, player);
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    if (missing) return {};
    if (size > kLargestFile) {
        SetAside(file, fmt::format("{} bytes, past the bound of {}", size, kLargestFile));
        return {};
    }
    const std::optional<std::string> bytes = base::ReadFile(file);
    const std::optional<base::Json> json = bytes ? base::TryParseJson(*bytes) : std::nullopt;
    std::optional<std::vector<KeptResult>> results;
    if (json && json->is_array() && json->size() <= kMostPerPlayer)
        results = base::TryFromJson<std::vector<KeptResult>>(*json);
    if (!results || !std::ranges::all_of(*results, [&](const KeptResult& r) { return Sound(r, area, player); })) {
        SetAside(file, "not a list of this player's results");
        return {};
    }
    return *std::move(results);
}

void KeptResults::Keep(const KeptResult& result) const {
    std::vector<KeptResult> results = Of(result.area, result.player);
    std::erase_if(results, [&](const KeptResult& kept) { return kept.run == result.run; });
    while (results.size() >= kMostPerPlayer) {
        Logger::Error(fmt::format("A kept result of player {} is dropped for a newer one: the run of chapter {} that "
                                  "ended at {}",
                                  result.player, results.front().chapter, results.front().ended));
        results.erase(results.begin());
    }
    results.push_back(result);
    Write(result.area, result.player, results);
}

void KeptResults::Forget(int area, int player, const std::string& run) const {
    std::vector<KeptResult> results = Of(area, player);
    if (std::erase_if(results, [&](const KeptResult& kept) { return kept.run == run; }) == 0) return;
    Write(area, player, results);
}

void KeptResults::Write(int area, int player, const std::vector<KeptResult>& results) const {
    const fs::path file = FileOf(area, player);
    if (results.empty()) return base::RemoveFileDurably(file);
    base::WriteFileDurably(file, base::WriteJson(base::ToJson(results)));
}

void KeptResults::SetAside(const fs::path& file, const std::string& reason) const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    fs::path aside = file;
    aside += fmt::format(".unreadable-{}", std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error)
        return Logger::Error(fmt::format("The kept results {} do not read ({}) and cannot be set aside: {}",
                                         file.string(), reason, error.message()));
    Logger::Error(fmt::format("The kept results {} do not read ({}); they are set aside as {}", file.string(), reason,
                              aside.filename().string()));
}

} // namespace shell
