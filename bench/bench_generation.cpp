// Generation throughput: distinct random Mega Sena cards (the Jogos Aleatórios page asked for a
// million cards), every Lotofácil card in random order, and the Combinações closure of 60 single-number groups into memory-free output.

#include "core/progress/Progress.h"
#include "core/random/Random.h"
#include "engine/generation/Combinacoes.h"
#include "engine/generation/RandomGames.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// The generator is seeded once outside the loop, so each iteration continues its stream and makes
// a different set of cards.
void BM_RandomMegaSenaMillionDistinct(benchmark::State& state)
{
    vtx::AleatoriosParams p;
    p.first = 1;
    p.last = 60;
    p.numbersPerCard = 6;
    p.cards = state.range(0);
    vtx::Random rng(12345);
    vtx::NullProgress progress;
    for (auto _ : state) {
        vtx::GenResult r = vtx::RandomGames::aleatorios(p, progress, rng);
        // Marks the run as failed when the generator returns fewer lines than asked.
        if (static_cast<std::int64_t>(r.lines.size()) != p.cards)
            state.SkipWithError("fewer cards than asked");
        benchmark::DoNotOptimize(r.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * p.cards);
}

// Jogos Aleatórios asked for every Lotofácil card (3,268,760): listed and shuffled, goal < 2 s.
void BM_RandomLotofacilEveryCard(benchmark::State& state)
{
    vtx::AleatoriosParams p;
    p.game = 4;
    p.first = 1;
    p.last = 25;
    p.numbersPerCard = 15;
    // 3,268,760 is C(25, 15), every 15-number card from 25 numbers.
    p.cards = 3268760;
    vtx::Random rng(2024);
    vtx::NullProgress progress;
    for (auto _ : state) {
        vtx::GenResult r = vtx::RandomGames::aleatorios(p, progress, rng);
        if (static_cast<std::int64_t>(r.lines.size()) != p.cards)
            state.SkipWithError("fewer cards than asked");
        benchmark::DoNotOptimize(r.lines.data());
    }
    state.SetItemsProcessed(state.iterations() * p.cards);
}

void BM_CombinacoesMegaSenaClosureToSink(benchmark::State& state)
{
    vtx::CombinacoesParams p;
    // Sixty groups of one number each, "01" to "60"; six groups per card gives every Mega Sena
    // combination.
    for (int n = 1; n <= 60; ++n)
        p.groups.push_back(n < 10 ? "0" + std::to_string(n) : std::to_string(n));
    p.groupsPerCard = 6;
    vtx::NullProgress progress;
    std::int64_t total = 0;
    for (auto _ : state) {
        std::uint64_t bytes = 0;
        vtx::GenResult r = vtx::Combinacoes::run(
            p, progress, vtx::Random::shared(), [&bytes](std::string_view card) { bytes += card.size(); });
        benchmark::DoNotOptimize(bytes);
        total += r.made;
    }
    state.SetItemsProcessed(total);
}

} // namespace

BENCHMARK(BM_RandomMegaSenaMillionDistinct)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Iteration counts are fixed because one pass over every card already takes long.
BENCHMARK(BM_RandomLotofacilEveryCard)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CombinacoesMegaSenaClosureToSink)->Unit(benchmark::kMillisecond)->Iterations(1);
