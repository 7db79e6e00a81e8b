// Throughput of the combination enumerator over every Mega Sena combination (C(60, 6) = 50063860),
// in the two orders the generators use.

#include "core/combo/TComboSet.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

void runAll(benchmark::State& state, int mode)
{
    vtx::TComboSet combos;
    std::int64_t total = 0;
    for (auto _ : state) {
        combos.Setup(6, 60, mode);
        std::int64_t seen = 0;
        std::int32_t checksum = 0;
        while (combos.Next()) {
            checksum += combos.Selection()[5];
            ++seen;
        }
        benchmark::DoNotOptimize(checksum);
        total += seen;
    }
    state.SetItemsProcessed(total);
}

void BM_ComboSetMegaSenaLexicographic(benchmark::State& state)
{
    runAll(state, 0);
}
void BM_ComboSetMegaSenaCoLex(benchmark::State& state)
{
    runAll(state, 4);
}

} // namespace

BENCHMARK(BM_ComboSetMegaSenaLexicographic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComboSetMegaSenaCoLex)->Unit(benchmark::kMillisecond);
