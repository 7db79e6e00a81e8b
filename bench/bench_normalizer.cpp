// Normalising pasted or imported bet text: one million typical lines per iteration, both variants,
// with sorting, as "Auto Formatação" and the file imports run them.

#include "core/betline/BetLine.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLines = 1'000'000;

// A handful of shapes seen in practice: typed with mixed separators, pasted with tabs and runs of
// blanks, Lotofácil and Lotomania lengths, special parts of Dia de Sorte, Timemania, +Milionária.
std::vector<std::string> sampleLines(bool special)
{
    std::vector<std::string> lines { "5;12 33-41,8 60", "01 02 03 04 05 06", "60 59  1 7   22 13",
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "3-9-12-18-21-25-27-30-33-36-40-41-45-50-55-58-61-66-70-77",
        "12\t5\t33\t41\t8\t60" };
    if (special) {
        lines.push_back("30;05;12;18;22;27;31 | MARÇO");
        lines.push_back("4 8 15 16 23 42 55 61 70 79 | SÃO PAULO/SP");
        lines.push_back("10,20,30,40,49,50 | 2 5");
    }
    return lines;
}

template <typename Normalise>
void normaliseMillion(benchmark::State& state, bool special, Normalise normalise)
{
    const std::vector<std::string> lines = sampleLines(special);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < kLines; ++i)
            bytes += normalise(lines[i % lines.size()]).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
}

void BM_NormalizeLine_Sorted_1M(benchmark::State& state)
{
    normaliseMillion(state, false, [](const std::string& s) { return vtx::normalizeLine(s, true); });
}

void BM_NormalizeLineSpecial_Sorted_1M(benchmark::State& state)
{
    normaliseMillion(state, true, [](const std::string& s) { return vtx::normalizeLineSpecial(s, true); });
}

} // namespace

BENCHMARK(BM_NormalizeLine_Sorted_1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalizeLineSpecial_Sorted_1M)->Unit(benchmark::kMillisecond);
