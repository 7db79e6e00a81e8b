// Wheels: applying a large matrix to chosen numbers, the cipher over a large matrix file, and the
// design searches (greedy cover, and greedy plus a fixed local-search budget).

#include "core/progress/Progress.h"
#include "engine/wheels/CoveringDesign.h"
#include "engine/wheels/LottoDesign.h"
#include "engine/wheels/MatrixApply.h"
#include "engine/wheels/MatrixFile.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// C(20,6,5) from the greedy cover: about 3 400 cards of 6 positions.
const std::vector<std::string>& bigMatrix()
{
    // The static local builds the design once, on the first call, and every later call returns
    // that same vector; the last field, 0, is the local-search move budget (as in
    // BM_CoveringDesign), so this matrix comes from the greedy cover alone.
    static const std::vector<std::string> lines
        = vtx::CoveringDesign::toLines(vtx::CoveringDesign::generate({ 20, 6, 5, 1, 0 }));
    return lines;
}

void BM_WheelApply20Numbers(benchmark::State& state)
{
    vtx::MatrixApplyParams p;
    p.matrixName = "20-06-05-05";
    p.matrixLines = bigMatrix();
    // The chosen numbers are 3, 6, ..., 60: twenty numbers, one for each of the v = 20 positions
    // the matrix was built over.
    for (int n = 1; n <= 20; ++n)
        p.chosen.push_back(n * 3);
    vtx::NullProgress progress;
    // The matrix is built before this loop, so only applying it to the chosen numbers is timed.
    for (auto _ : state) {
        vtx::GenResult r = vtx::MatrixApply::run(p, progress);
        if (!r.ok())
            state.SkipWithError("matrix not applied");
        benchmark::DoNotOptimize(r.lines.data());
    }
    // Items are the matrix's cards, so the rate reads as cards applied per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(p.matrixLines.size()));
}
BENCHMARK(BM_WheelApply20Numbers)->Unit(benchmark::kMillisecond);

void BM_WheelCipherRoundTrip(benchmark::State& state)
{
    for (auto _ : state) {
        // Encoding and decoding both sit inside the loop, so each iteration times one full round
        // trip over the whole matrix.
        const std::string stored = vtx::MatrixFile::encode(bigMatrix());
        auto back = vtx::MatrixFile::decode(stored);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bigMatrix().size()));
}
BENCHMARK(BM_WheelCipherRoundTrip)->Unit(benchmark::kMillisecond);

void BM_CoveringDesign(benchmark::State& state)
{
    const int v = static_cast<int>(state.range(0));
    const int k = static_cast<int>(state.range(1));
    const int t = static_cast<int>(state.range(2));
    // The fourth argument is the local-search move budget: 0 in the first Args set leaves the
    // greedy cover alone, while the other two add 200000 and 20000 moves.
    const std::int64_t moves = state.range(3);
    std::size_t size = 0;
    for (auto _ : state) {
        const auto blocks = vtx::CoveringDesign::generate({ v, k, t, 1, moves });
        if (blocks.empty())
            state.SkipWithError("no design");
        // Only the last iteration's size survives, reported as the "cards" counter.
        size = blocks.size();
    }
    state.counters["cards"] = static_cast<double>(size);
}
BENCHMARK(BM_CoveringDesign)
    ->Args({ 20, 6, 5, 0 })
    ->Args({ 13, 6, 4, 200000 })
    ->Args({ 18, 15, 12, 20000 })
    ->Unit(benchmark::kMillisecond);

void BM_LottoDesign(benchmark::State& state)
{
    const int v = static_cast<int>(state.range(0));
    const int t = static_cast<int>(state.range(1));
    std::size_t size = 0;
    for (auto _ : state) {
        // Only v and t come from the Args; every other field stays the same for all three runs.
        const auto blocks = vtx::LottoDesign::generate({ v, 15, t, 15, 1, 3000 });
        if (blocks.empty())
            state.SkipWithError("no design");
        size = blocks.size();
    }
    state.counters["cards"] = static_cast<double>(size);
}
// Lotofácil "14 if 15" over 17 and 20 numbers, "13 if 15" over 19.
BENCHMARK(BM_LottoDesign)
    ->Args({ 17, 14 })
    ->Args({ 20, 14 })
    ->Args({ 19, 13 })
    ->Unit(benchmark::kMillisecond);

} // namespace
