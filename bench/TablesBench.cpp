#include "base/Files.h"
#include "config/Tables.h"

#include <benchmark/benchmark.h>

namespace {

// Reads all 71 packed files and builds their tables and indexes. The budget is 20 ms.
void LoadAllTables(benchmark::State& state) {
    const auto folder = base::ExecutableFolder() / "../content/package/TableConfig";
    for (auto _ : state)
        benchmark::DoNotOptimize(config::Tables::LoadFromFolder(folder));
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
