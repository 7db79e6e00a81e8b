// The statistics of the results base over every recorded draw of a game: Mega Sena (about 3,000
// draws), Quina (about 7,000) and Lotomania (about 3,000 draws of 20 numbers), each statistic of
// the page in one run, and the groups of Lotomania that fill millions of counters. The draws are
// the operator's recorded results when the folder is found beside the repository (or named by
// VTX_CAIXA_DIR), otherwise as many random draws.

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TFrequenciaDezenas.h"
#include "engine/statistics/TGruposDezenas.h"
#include "store/caixa/CaixaResults.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot()
{
    return fs::path(__FILE__).parent_path().parent_path();
}

vtx::JogoEstatistica settingsOf(int game)
{
    vtx::TInfoJogo info(sourceRoot() / "data" / "config" / "config.ini");
    info.Load(game);
    return vtx::JogoEstatistica::deInfo(info);
}

std::vector<vtx::SorteioEstatistica> randomDraws(const vtx::JogoEstatistica& j, int count)
{
    std::mt19937 rng(17);
    std::vector<int> pool;
    for (int n = j.inicio; n <= j.fim; ++n)
        pool.push_back(n);
    std::vector<vtx::SorteioEstatistica> out;
    for (int c = 1; c <= count; ++c) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<int> d(pool.begin(), pool.begin() + j.premFim);
        std::sort(d.begin(), d.end());
        std::string s;
        for (int n : d)
            s += (s.empty() ? "" : " ")
                + std::string { static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10) };
        out.push_back({ c, "", s, "" });
    }
    return out;
}

const std::vector<vtx::SorteioEstatistica>& drawsOf(int game, int fallbackCount)
{
    static std::map<int, std::vector<vtx::SorteioEstatistica>> cache;
    auto it = cache.find(game);
    if (it != cache.end())
        return it->second;
    std::vector<vtx::SorteioEstatistica> out;
    const char* env = std::getenv("VTX_CAIXA_DIR");
    const fs::path dir = env ? fs::path(env) : sourceRoot() / "data" / "caixa";
    const fs::path file = dir / vtx::CaixaResults::fileNameOfGame(game);
    const std::string table(vtx::gameTable(game, 1));
    if (fs::exists(file))
        for (const auto& row : vtx::CaixaResults::readFile(file))
            if (row.table == table)
                out.push_back({ row.concurso, row.data, row.dezenas, row.extra });
    if (out.empty())
        out = randomDraws(settingsOf(game), fallbackCount);
    return cache.emplace(game, std::move(out)).first->second;
}

// Reading the draws into bit sets, Frequência, Atrasos, Colunas and Grupos of pairs.
void allStatistics(benchmark::State& state, int game, int fallbackCount)
{
    const vtx::JogoEstatistica j = settingsOf(game);
    const auto& draws = drawsOf(game, fallbackCount);
    for (auto _ : state) {
        const vtx::TSorteiosEstatistica s(draws, j.premFim);
        benchmark::DoNotOptimize(vtx::TFrequenciaDezenas::gerar(s, j, 10, true));
        benchmark::DoNotOptimize(vtx::TAtrasoDezenas::gerar(s, j, 10));
        benchmark::DoNotOptimize(vtx::TColunasHV::gerar(s, j));
        benchmark::DoNotOptimize(vtx::TGruposDezenas::gerar(s, 2, 2000));
    }
    state.counters["draws"] = static_cast<double>(draws.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * draws.size()));
}

void BM_AllStatisticsMegaSena(benchmark::State& state)
{
    allStatistics(state, vtx::kMegaSena, 3046);
}
BENCHMARK(BM_AllStatisticsMegaSena)->Unit(benchmark::kMillisecond);

void BM_AllStatisticsQuina(benchmark::State& state)
{
    allStatistics(state, vtx::kQuina, 7096);
}
BENCHMARK(BM_AllStatisticsQuina)->Unit(benchmark::kMillisecond);

void BM_AllStatisticsLotomania(benchmark::State& state)
{
    allStatistics(state, vtx::kLotomania, 2964);
}
BENCHMARK(BM_AllStatisticsLotomania)->Unit(benchmark::kMillisecond);

// Groups of k numbers over every Lotomania draw: 4845 groups a draw for k = 4.
void BM_GroupsLotomania(benchmark::State& state)
{
    const vtx::JogoEstatistica j = settingsOf(vtx::kLotomania);
    const vtx::TSorteiosEstatistica s(drawsOf(vtx::kLotomania, 2964), j.premFim);
    const int k = static_cast<int>(state.range(0));
    std::int64_t groups = 0;
    for (auto _ : state) {
        const vtx::ResultadoGrupos r = vtx::TGruposDezenas::gerar(s, k, 500);
        groups = r.grupos;
        benchmark::DoNotOptimize(r.linhas.data());
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.SetItemsProcessed(state.iterations() * groups);
}
BENCHMARK(BM_GroupsLotomania)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Groups of six over Mega Sena: one per draw, in the hash table.
void BM_GroupsMegaSenaSix(benchmark::State& state)
{
    const vtx::JogoEstatistica j = settingsOf(vtx::kMegaSena);
    const vtx::TSorteiosEstatistica s(drawsOf(vtx::kMegaSena, 3046), j.premFim);
    for (auto _ : state)
        benchmark::DoNotOptimize(vtx::TGruposDezenas::gerar(s, 6, 500).linhas.data());
}
BENCHMARK(BM_GroupsMegaSenaSix)->Unit(benchmark::kMillisecond);

} // namespace
