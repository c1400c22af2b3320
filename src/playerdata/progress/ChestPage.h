// Chests that fill along a bar, as for sign-ins and task points, are shown a page at a time. A row of either kind has
// the `Requirement` at which it opens.
#pragma once

#include <algorithm>
#include <vector>

namespace playerdata {

// The page that the player is working on. `claimed` holds the `key` column of each opened chest.
template <class Row>
std::vector<const Row*> ChestPage(const std::vector<const Row*>& all, int Row::* key, const std::vector<int>& claimed,
                                  int count) {
    std::vector<std::ptrdiff_t> positions;
    for (const int value : claimed) {
        const auto row = std::ranges::find(all, value, key);
        positions.push_back(row == all.end() ? -1 : row - all.begin());
    }
    std::ranges::sort(positions);

    // The first gap holds the page, unless it is the very first chest.
    std::ptrdiff_t reached = 0;
    while (reached < std::ssize(positions) && positions[reached] == reached)
        ++reached;
    if (reached == 0 || claimed.size() == all.size()) reached = std::ssize(positions);

    const auto size = std::min<std::ptrdiff_t>(count, std::ssize(all));
    if (size <= 0) return {};
    const auto first = all.begin() + std::min(reached / size * size, std::ssize(all) - size);
    return {first, first + size};
}

// How full the page's bar is: 0 at the chest before the page, 1 at its last.
template <class Row>
float ChestPageProgress(const std::vector<const Row*>& all, const std::vector<const Row*>& page, int points) {
    if (page.empty()) return 0;
    const auto first = std::ranges::find(all, page.front());
    const int lower = first == all.begin() ? 0 : first[-1]->Requirement;
    const int upper = page.back()->Requirement;
    if (points < lower) return 0;
    return points < upper ? static_cast<float>(points - lower) / static_cast<float>(upper - lower) : 1;
}

} // namespace playerdata
