// Checking and simulation with their full text reports: one million Mega Sena bets against one
// result, and 100,000 Mega Sena bets over every recorded draw (about 3,000 draws, 300 million
// bet-draw pairs). The draws are the operator's recorded results when the folder is found beside
// the repository (or named by VTX_CAIXA_DIR), otherwise as many random draws.

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/random/Random.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TRelatorioConferencia.h"
#include "engine/checking/TRelatorioSimulacao.h"
#include "store/caixa/CaixaResults.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drops the file name and then its folder from the compile-time path of this source, so data under
// data/ is found from the source tree rather than from the working directory.
fs::path sourceRoot()
{
    return fs::path(__FILE__).parent_path().parent_path();
}

// Draws count bets of k numbers from 1 to 60 with a generator seeded by seed, so the same seed
// always gives the same list; reserving first keeps a million strings from reallocating.
std::vector<std::string> randomBets(std::size_t count, int k, std::uint64_t seed)
{
    vtx::Random rng(seed);
    std::vector<std::string> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(vtx::trimBlanks(vtx::randomDraw(1, 60, k, true, rng)));
    return out;
}

const std::vector<std::string>& megaSenaDraws()
{
    // The static initialiser runs once per process, so every run and repetition shares one list
    // and reading the file is never timed.
    static const std::vector<std::string> draws = [] {
        std::vector<std::string> out;
        const char* env = std::getenv("VTX_CAIXA_DIR");
        const fs::path dir = env ? fs::path(env) : sourceRoot() / "data" / "caixa";
        const fs::path file = dir / vtx::CaixaResults::fileNameOfGame(vtx::kMegaSena);
        if (fs::exists(file))
            for (const auto& row : vtx::CaixaResults::readFile(file))
                out.push_back(row.dezenas);
        // An absent file and a file with no rows both end here, so the simulation always has
        // draws: 2,950 random six-number draws from seed 99.
        if (out.empty())
            out = randomBets(2950, 6, 99);
        return out;
    }();
    return draws;
}

// Only hit counts 4 to 6 are given prize values, matching premInicio and premFim; prices are given
// for bets of 6, 7 and 8 numbers.
vtx::TDadosPremio megaSenaData()
{
    vtx::TDadosPremio d;
    d.premInicio = 4;
    d.premFim = 6;
    d.precos = { { 6, 6.0 }, { 7, 42.0 }, { 8, 168.0 } };
    d.tabela[4] = 1200;
    d.tabela[5] = 60000;
    d.tabela[6] = 5e7;
    return d;
}

vtx::TPremiacaoCustomizada prizes()
{
    return vtx::TPremiacaoCustomizada(sourceRoot() / "data" / "config" / "param_premiacao.dat");
}

void BM_CheckMillionMegaSenaBets(benchmark::State& state)
{
    // Built before the timed loop, so only checking and the report are measured; seed 1 keeps
    // these bets apart from the simulation's seed 2.
    const std::vector<std::string> bets = randomBets(1'000'000, 6, 1);
    const vtx::TDadosPremio data = megaSenaData();
    vtx::TPremiacaoCustomizada p = prizes();
    vtx::TOpcoesConferencia op;
    op.jogo = vtx::kMegaSena;
    op.textoJogo = "Mega Sena";
    op.data = "01/01/2026";
    // alvo is set to 4, the same as premInicio above.
    op.alvo = 4;
    op.resultado = "04 15 23 37 42 58";
    op.incluirDezenas = true;
    op.incluirBilhetes = true;
    op.jogosBilhete = 2;
    std::size_t lines = 0;
    // Each iteration builds the whole report; only its line count is kept, and DoNotOptimize stops
    // the call being dropped.
    for (auto _ : state) {
        const auto report = vtx::TRelatorioConferencia::gerar(bets, op, data, p);
        lines = report.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["report_lines"] = static_cast<double>(lines);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1'000'000);
}
BENCHMARK(BM_CheckMillionMegaSenaBets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Simulate100kBetsOverEveryDraw(benchmark::State& state)
{
    const std::vector<std::string> bets = randomBets(100'000, 6, 2);
    const std::vector<std::string>& draws = megaSenaDraws();
    const vtx::TDadosPremio data = megaSenaData();
    vtx::TPremiacaoCustomizada p = prizes();
    vtx::TOpcoesSimulacao op;
    op.jogo = vtx::kMegaSena;
    op.textoJogo = "Mega Sena";
    op.data = "01/01/2026";
    op.alvo = 4;
    // The argument comes from the registration below: 0 and 1.
    op.threads = static_cast<int>(state.range(0));
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto report = vtx::TRelatorioSimulacao::gerar(bets, draws, {}, op, data, p);
        lines = report.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["draws"] = static_cast<double>(draws.size());
    state.counters["report_lines"] = static_cast<double>(lines);
    // One item is one bet-draw pair, e.g. 100,000 bets over the 2,950 fallback draws give
    // 295,000,000 items per iteration.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * bets.size() * draws.size()));
}
// 0: every core; 1: one core, for comparison.
BENCHMARK(BM_Simulate100kBetsOverEveryDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
