// Throughput of the filters: the compiled evaluator on one core, a whole batch run over a file on
// every core, and "Base de Resultados" (>= 4 hits) against every stored Mega Sena draw.

#include "core/catalog/Games.h"
#include "core/combo/TComboSet.h"
#include "engine/filters/FilterRun.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "store/caixa/CaixaResults.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

using namespace vtx;
namespace fs = std::filesystem;

// Five typical filters: the sum outside 120..240, five or more evens, a run of three, four or more
// primes, four or more numbers in one row of the card.
const char* kTypical = "1;1;2;120|1;1;4;240|3;1;5;5|2;1;5;3|8;1;5;4|5;1;5;4";

// Takes the first count combinations in the enumerator's mode-0 order, each written as six
// zero-padded numbers, e.g. "01 02 03 04 05 06" first; asking for more than the enumerator yields
// stops early.
std::vector<std::string> megaLines(std::size_t count)
{
    std::vector<std::string> lines;
    lines.reserve(count);
    TComboSet combos;
    combos.Setup(6, 60, 0);
    // Six two-digit fields and five spaces need 17 characters plus the terminator.
    char buf[32];
    while (lines.size() < count && combos.Next()) {
        const std::int32_t* s = combos.Selection();
        std::snprintf(buf, sizeof buf, "%02d %02d %02d %02d %02d %02d", s[0], s[1], s[2], s[3], s[4], s[5]);
        lines.emplace_back(buf);
    }
    return lines;
}

// A fixed seed makes the million lines the same on every run; unlike megaLines they are spread
// over the whole range, and repeated lines can occur.
std::vector<std::string> randomMegaLines(std::size_t count)
{
    std::mt19937 rng(2024);
    std::vector<std::string> lines;
    lines.reserve(count);
    int pool[60];
    for (int i = 0; i < 60; ++i)
        pool[i] = i + 1;
    char buf[32];
    while (lines.size() < count) {
        for (int i = 0; i < 6; ++i)
            std::swap(pool[i], pool[i + rng() % (60 - i)]);
        int s[6];
        std::copy(pool, pool + 6, s);
        // Sorted so each line is ascending like the lines from megaLines.
        std::sort(s, s + 6);
        std::snprintf(buf, sizeof buf, "%02d %02d %02d %02d %02d %02d", s[0], s[1], s[2], s[3], s[4], s[5]);
        lines.emplace_back(buf);
    }
    return lines;
}

// Six horizontal houses of ten numbers, e.g. row 0 is "01 02 … 10" and row 5 is "51 … 60".
TFiltroCasasHV megaHouses()
{
    TFiltroCasasHV c;
    for (int r = 0; r < 6; ++r) {
        std::string h;
        for (int n = r * 10 + 1; n <= r * 10 + 10; ++n) {
            char b[4];
            // Four bytes hold a space, two digits and the terminator; the first number of a row
            // gets no space.
            std::snprintf(b, sizeof b, "%s%02d", h.empty() ? "" : " ", n);
            h += b;
        }
        c.CasasH.push_back(h);
    }
    return c;
}

void BM_FilterEvaluatorOneCore(benchmark::State& state)
{
    const auto lines = megaLines(1'000'000);
    // The evaluator is built once, outside the timing, with no stored draws.
    const FilterEvaluator ev(TFiltrosView::TextoParaFiltros(kTypical).filtros, megaHouses(), kMegaSena, {});
    std::int64_t kept = 0;
    for (auto _ : state)
        for (const std::string& l : lines)
            kept += ev.eliminates(l) ? 0 : 1;
    benchmark::DoNotOptimize(kept);
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FilterEvaluatorOneCore)->Unit(benchmark::kMillisecond);

void BM_FilterBatchRunFile(benchmark::State& state)
{
    // The process id in the folder name keeps runs that happen at the same time from sharing
    // files.
    const fs::path dir = fs::temp_directory_path() / ("vtx_bench_filters_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream out(dir / "in.txt", std::ios::binary);
        for (const std::string& l : megaLines(2'000'000))
            out << l << "\r\n";
    }
    const FilterEvaluator ev(TFiltrosView::TextoParaFiltros(kTypical).filtros, megaHouses(), kMegaSena, {});
    BatchRequest req;
    req.arquivos.push_back({ "in.txt", (dir / "in.txt").string(), 0 });
    req.saida = (dir / "out.txt").string();
    // 250,000 is an eighth of the 2,000,000 lines written above.
    req.linhasPorArquivo = 250000;
    std::int64_t total = 0;
    for (auto _ : state) {
        NullProgress p;
        // Summed over iterations, so items processed covers every run.
        total += FilterRun::lotes(req, ev, p).contadores.total;
    }
    state.SetItemsProcessed(total);
    fs::remove_all(dir);
}
BENCHMARK(BM_FilterBatchRunFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Unlike the other benches, returns nothing when the file is missing; the caller skips rather than
// using random draws.
std::vector<std::string> storedMegaDraws()
{
    const char* env = std::getenv("VTX_CAIXA_DIR");
    const fs::path caixa
        = env ? fs::path(env) : fs::path(__FILE__).parent_path() / ".." / "data" / "caixa";
    std::vector<std::string> draws;
    if (fs::exists(caixa / "megasena.jsonl.gz"))
        for (ContestRow& r : CaixaResults::readFile(caixa / "megasena.jsonl.gz"))
            draws.push_back(std::move(r.dezenas));
    return draws;
}

void BM_FilterBaseResultadosAtLeast4(benchmark::State& state)
{
    TFiltroCJResultados draws;
    draws.Sorteio1 = storedMegaDraws();
    // Without recorded draws this filter would compare against nothing, so the run is reported as
    // skipped.
    if (draws.Sorteio1.empty()) {
        state.SkipWithError("recorded Mega Sena results not found (set VTX_CAIXA_DIR)");
        return;
    }
    const auto lines = randomMegaLines(1'000'000);
    const FilterEvaluator ev(TFiltrosView::TextoParaFiltros("7;1;5;4").filtros, {}, kMegaSena, draws);
    std::int64_t eliminated = 0;
    for (auto _ : state) {
        NullProgress p;
        // Overwritten each iteration, so the counter shows one run's eliminations.
        eliminated = FilterRun::editor(lines, ev, false, p).contadores.eliminados;
    }
    state.counters["draws"] = static_cast<double>(draws.Sorteio1.size());
    state.counters["eliminated"] = static_cast<double>(eliminated);
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_FilterBaseResultadosAtLeast4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
