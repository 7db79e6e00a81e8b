// The pattern tabs, Região Demarcada, Linhas / Colunas da Lotomania and Zona Premiada Mega Sena
// over every recorded draw (random draws when the recorded results are not beside the
// repository), and the positioned file of Mega Sena combinations.

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/combo/TComboSet.h"
#include "core/progress/Progress.h"
#include "engine/statistics/TLinhasColunasLotomania.h"
#include "engine/statistics/TPadroesEstatistica.h"
#include "engine/statistics/TRegiaoDemarcada.h"
#include "engine/statistics/TZonaPremiada.h"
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

// Reads config.ini on each call, so callers fetch settings before timing starts.
vtx::JogoEstatistica settingsOf(int game)
{
    vtx::TInfoJogo info(sourceRoot() / "data" / "config" / "config.ini");
    info.Load(game);
    return vtx::JogoEstatistica::deInfo(info);
}

// Numbers run from max(inicio, 1) to fim, or 1 to 100 when inicio is 0; the last two digits are
// printed, so 100 becomes "00" and 7 becomes "07".
std::vector<vtx::SorteioEstatistica> randomDraws(const vtx::JogoEstatistica& j, int count)
{
    std::mt19937 rng(23);
    std::vector<int> pool;
    for (int n = std::max(j.inicio, 1); n <= (j.inicio == 0 ? 100 : j.fim); ++n)
        pool.push_back(n);
    std::vector<vtx::SorteioEstatistica> out;
    for (int c = 1; c <= count; ++c) {
        std::shuffle(pool.begin(), pool.end(), rng);
        // Each draw takes premFim numbers from the shuffled pool, which needs premFim no larger
        // than the pool.
        std::vector<int> d(pool.begin(), pool.begin() + j.premFim);
        std::sort(d.begin(), d.end());
        std::string s;
        for (int n : d)
            s += (s.empty() ? "" : " ")
                + std::string { static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10) };
        out.push_back({ c, "", s, "" });
    }
    return out;
}

// Draws are cached per game, so every benchmark after the first reuses them; references stay valid
// because map nodes never move, and fallbackCount only counts on a game's first call.
const std::vector<vtx::SorteioEstatistica>& drawsOf(int game, int fallbackCount)
{
    static std::map<int, std::vector<vtx::SorteioEstatistica>> cache;
    if (const auto it = cache.find(game); it != cache.end())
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

// Ten measures, one per pattern tab; std::size(kMedidas) turns this into the item count.
constexpr vtx::MedidaPadrao kMedidas[] = { vtx::MedidaPadrao::Soma, vtx::MedidaPadrao::ParImpar,
    vtx::MedidaPadrao::Sequencia, vtx::MedidaPadrao::Inversos, vtx::MedidaPadrao::Primos,
    vtx::MedidaPadrao::Fibonacci, vtx::MedidaPadrao::Multiplos, vtx::MedidaPadrao::LinhaRegional,
    vtx::MedidaPadrao::ColunaRegional, vtx::MedidaPadrao::ResultadoAnterior };

// The ten pattern tabs, one run each, over every draw of the game.
void patternTabs(benchmark::State& state, int game, int fallbackCount)
{
    // Settings and draws are fetched before the loop, so loading the file is not timed.
    const vtx::JogoEstatistica j = settingsOf(game);
    const auto& draws = drawsOf(game, fallbackCount);
    for (auto _ : state)
        for (vtx::MedidaPadrao m : kMedidas)
            benchmark::DoNotOptimize(vtx::TPadroesEstatistica::gerar(draws, j, m, 1, 9999, 3).totais.data());
    state.counters["draws"] = static_cast<double>(draws.size());
    // One item is one draw under one measure, e.g. 3,046 draws give 30,460 items per iteration.
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations() * draws.size() * std::size(kMedidas)));
}

void BM_PatternTabsMegaSena(benchmark::State& state)
{
    // 3,046 random draws stand in only when no recorded results are found.
    patternTabs(state, vtx::kMegaSena, 3046);
}
BENCHMARK(BM_PatternTabsMegaSena)->Unit(benchmark::kMillisecond);

void BM_PatternTabsLotomania(benchmark::State& state)
{
    patternTabs(state, vtx::kLotomania, 2964);
}
BENCHMARK(BM_PatternTabsLotomania)->Unit(benchmark::kMillisecond);

// Ten regions of ten numbers each (the card's rows) over every Lotomania draw.
void BM_RegionsLotomania(benchmark::State& state)
{
    std::map<int, std::string> cores;
    const auto& paleta = vtx::TRegiaoDemarcada::coresDisponiveis();
    // Keys run 1 to 99 and then 0 for 100; the palette index is 1 + (n − 1) / 10, so 1–10 get
    // entry 1 and 91–100 get entry 10, and entry 0 is never used.
    for (int n = 1; n <= 100; ++n)
        cores[n % 100] = paleta[1 + static_cast<std::size_t>((n - 1) / 10)];
    // A 0–99 board, ten per row, so each colour covers one row.
    const auto regioes = vtx::TRegiaoDemarcada::regioes(vtx::TRegiaoDemarcada::tabuleiro(0, 99, 10, cores));
    const auto& draws = drawsOf(vtx::kLotomania, 2964);
    for (auto _ : state)
        benchmark::DoNotOptimize(vtx::TRegiaoDemarcada::processar(draws, regioes).geral.data());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * draws.size()));
}
BENCHMARK(BM_RegionsLotomania)->Unit(benchmark::kMillisecond);

void BM_LinesColumnsLotomania(benchmark::State& state)
{
    const auto& draws = drawsOf(vtx::kLotomania, 2964);
    for (auto _ : state)
        benchmark::DoNotOptimize(vtx::TLinhasColunasLotomania::gerar(draws, 1, 3000).linhas.data());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * draws.size()));
}
BENCHMARK(BM_LinesColumnsLotomania)->Unit(benchmark::kMillisecond);

// Positions of every Mega Sena draw and the counts of ten intervals.
void BM_PrizeZoneStatistic(benchmark::State& state)
{
    const auto& draws = drawsOf(vtx::kMegaSena, 3046);
    for (auto _ : state)
        benchmark::DoNotOptimize(vtx::TZonaPremiada::gerar(draws, 10).intervalos.data());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * draws.size()));
}
BENCHMARK(BM_PrizeZoneStatistic)->Unit(benchmark::kMicrosecond);

// What a statistic that walked every combination would at least cost: the enumerator alone.
void BM_EnumeratorWalkMegaSena(benchmark::State& state)
{
    // The enumerator is built and set up inside the loop, so setup counts in the time.
    for (auto _ : state) {
        vtx::TComboSet c;
        c.Setup(6, 60, 0);
        std::int64_t n = 0;
        while (c.Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
    // Items use kTotal per iteration, not the n counted in the loop.
    state.SetItemsProcessed(state.iterations() * vtx::TZonaPremiada::kTotal);
}
BENCHMARK(BM_EnumeratorWalkMegaSena)->Unit(benchmark::kMillisecond)->Iterations(2);

// The positioned file of the first N positions, written to a temporary file.
void BM_PositionedFile(benchmark::State& state)
{
    // One fixed file name, overwritten by each iteration and removed at the end.
    const fs::path file = fs::temp_directory_path() / "vtx_bench_posicionado.txt";
    const std::int64_t n = state.range(0);
    vtx::NullProgress progresso;
    for (auto _ : state)
        benchmark::DoNotOptimize(vtx::TZonaPremiada::gravarArquivo(file, { { 1, n } }, progresso).linhas);
    state.SetItemsProcessed(state.iterations() * n);
    // Bytes assume 19 per written line.
    state.SetBytesProcessed(state.iterations() * n * 19);
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ec;
    fs::remove(file, ec);
}
BENCHMARK(BM_PositionedFile)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
