/*
 * Turns a row's numbered column groups into vectors, pairs, weights and rewards. The columns of a
 * group come from the row's schema, and their cells are read through Exactly, which insists on the
 * type, or Converted, which also passes between int and float. The pair functions rest on
 * ForEachPair, which walks two groups in step, so a first cell belongs with the second cell at the
 * same place in its group.
 */
#include "config/ConfigUtil.h"

#include "base/Math.h"
#include "config/table/ConfigErrors.h"
#include "config/table/RowSchema.h"

#include <algorithm>

namespace config {

namespace {

template <class T>
const T& Exactly(const ConfigRowBase& row, const Column& column) {
    // CellOf gives null when the column holds another type, and that is what leads to the
    // exception below.
    if (const T* cell = column.CellOf<T>(row)) return *cell;
    throw InvalidCastException("the column " + std::string(column.Name) + " has another type");
}

template <class T>
T Converted(const ConfigRowBase& row, const Column& column) {
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = column.CellOf<int>(row)) return static_cast<float>(*whole);
    } else if constexpr (std::is_same_v<T, int>) {
        if (const float* real = column.CellOf<float>(row)) {
            // The lower bound, -2^31, is itself an int and is let in, while 2^31 is one too many.
            // A NaN fails the comparison too and ends in the overflow error. Of the halves, 2.5
            // becomes 2 and 3.5 becomes 4.
            if (*real >= -0x1p31f && *real < 0x1p31f) return base::RoundToInt(*real);
            throw std::overflow_error("the column " + std::string(column.Name) + " does not fit an int");
        }
    }
    return Exactly<T>(row, column);
}

// Calls `take` with the first cell and the second column of each pair whose first cell is not empty.
template <class First, class Take>
void ForEachPair(const ConfigRowBase& row, std::string_view name1, std::string_view name2, Take take) {
    const auto firsts = row.GetSchema().Group(name1);
    const auto seconds = row.GetSchema().Group(name2);
    // The shorter group sets the length, so surplus columns of the longer are ignored. A second
    // cell is not read when its first is empty, so its type does not matter there.
    for (std::size_t k = 0; k < std::min(firsts.size(), seconds.size()); ++k)
        if (const First& first = Exactly<First>(row, *firsts[k]); first != First{}) take(first, *seconds[k]);
}

} // namespace

namespace ConfigUtil {

// Keeps the empty cells, so a value's place still tells its column: 5, 0, 7 stay as they are,
// where Get gives 5, 7.
template <class T>
std::vector<T> GetEvenDefault(const ConfigRowBase& config, std::string_view name) {
    std::vector<T> values;
    for (const Column* column : config.GetSchema().Group(name))
        values.push_back(Exactly<T>(config, *column));
    return values;
}

template <class T>
std::vector<T> Get(const ConfigRowBase& config, std::string_view name) {
    std::vector<T> values = GetEvenDefault<T>(config, name);
    std::erase(values, T{});
    return values;
}

template <class First, class Second>
std::vector<std::pair<First, Second>> Get(const ConfigRowBase& config, std::string_view name1, std::string_view name2) {
    std::vector<std::pair<First, Second>> pairs;
    ForEachPair<First>(config, name1, name2, [&](const First& first, const Column& second) {
        pairs.emplace_back(first, Converted<Second>(config, second));
    });
    return pairs;
}

template <class First, class Second>
std::vector<std::pair<First, Second>> GetTuples(const ConfigRowBase& config, std::string_view name1,
                                                std::string_view name2) {
    auto pairs = Get<First, Second>(config, name1, name2);
    // Pairs with an empty first cell are already gone here, so an empty text beside one does not
    // end the list: (1, a), (0, empty), (2, b), (3, empty), (4, d) give (1, a), (2, b). Number
    // pairs have no such end and keep a second cell of 0.
    if constexpr (std::is_same_v<Second, std::string>)
        pairs.erase(std::find_if(pairs.begin(), pairs.end(), [](const auto& pair) { return pair.second.empty(); }),
                    pairs.end());
    return pairs;
}

WeightList GetWeight(const ConfigRowBase& config, std::string_view name1, std::string_view name2, int& totalWeight) {
    WeightList weights;
    totalWeight = 0;
    ForEachPair<int>(config, name1, name2, [&](int id, const Column& column) {
        const int weight = Exactly<int>(config, column);
        if (weight == 0) return;
        // Stores running totals, not the weights themselves: ids 7, 8, 9 with weights 10, 0, 30
        // give (10, 7), (40, 9) and a total of 40.
        totalWeight = base::WrappingAdd(totalWeight, weight);
        weights.emplace_back(totalWeight, id);
    });
    return weights;
}

RewardList GetRewards(const ConfigRowBase& config) {
    return Get<int, int>(config, PropertyName::ItemId, PropertyName::Amount);
}

// The header only declares these templates, so other files can link only to the type combinations
// instantiated here. A new type needs its own line below.
#define VORLEK_PAIRS_OF(First, Second)                                                                                 \
    template std::vector<std::pair<First, Second>> Get<First, Second>(const ConfigRowBase&, std::string_view,          \
                                                                      std::string_view);                               \
    template std::vector<std::pair<First, Second>> GetTuples<First, Second>(const ConfigRowBase&, std::string_view,    \
                                                                            std::string_view);
#define VORLEK_GROUPS_OF(T)                                                                                            \
    template std::vector<T> Get<T>(const ConfigRowBase&, std::string_view);                                            \
    template std::vector<T> GetEvenDefault<T>(const ConfigRowBase&, std::string_view);                                 \
    VORLEK_PAIRS_OF(T, int) VORLEK_PAIRS_OF(T, float) VORLEK_PAIRS_OF(T, std::string)
VORLEK_GROUPS_OF(int)
VORLEK_GROUPS_OF(float)
VORLEK_GROUPS_OF(std::string)

} // namespace ConfigUtil

} // namespace config
