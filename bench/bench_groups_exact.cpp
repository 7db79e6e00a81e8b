// Grupos de Dezenas counted exactly over every recorded Lotomania draw (about 3,000 draws of 20
// numbers): groups of 5 are 46 million groups, groups of 6 are 115 million, almost all distinct, so
// they go through the bucket files. The draws are the operator's recorded results when the folder
// is found beside the repository (or named by VTX_CAIXA_DIR), otherwise as many random draws.

#include "core/catalog/Games.h"
#include "engine/statistics/TGruposDezenas.h"
#include "store/caixa/CaixaResults.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<vtx::SorteioEstatistica> lotomaniaDraws()
{
    std::vector<vtx::SorteioEstatistica> out;
    const char* env = std::getenv("VTX_CAIXA_DIR");
    const fs::path dir = env ? fs::path(env) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "data" / "caixa";
    const fs::path file = dir / vtx::CaixaResults::fileNameOfGame(vtx::kLotomania);
    if (fs::exists(file))
        for (const auto& row : vtx::CaixaResults::readFile(file))
            out.push_back({ row.concurso, row.data, row.dezenas, row.extra });
    if (out.empty()) {
        std::mt19937 rng(5);
        std::vector<int> pool(100);
        for (int i = 0; i < 100; ++i)
            pool[static_cast<std::size_t>(i)] = i;
        for (int c = 1; c <= 2964; ++c) {
            std::shuffle(pool.begin(), pool.end(), rng);
            std::vector<int> d(pool.begin(), pool.begin() + 20);
            std::sort(d.begin(), d.end());
            std::string s;
            for (int n : d)
                s += (s.empty() ? "" : " ") + std::string { char('0' + n / 10), char('0' + n % 10) };
            out.push_back({ c, "", s, "" });
        }
    }
    return out;
}

void BM_GroupsLotomaniaExact(benchmark::State& state)
{
    const vtx::TSorteiosEstatistica s(lotomaniaDraws(), 20);
    const int k = static_cast<int>(state.range(0));
    vtx::ResultadoGrupos r;
    for (auto _ : state) {
        r = vtx::TGruposDezenas::gerar(s, k, 2000);
        benchmark::DoNotOptimize(r.linhas.data());
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["draws"] = static_cast<double>(s.size());
    state.counters["groups"] = static_cast<double>(r.grupos);
    state.counters["distinct"] = static_cast<double>(r.distintos);
    state.counters["disk"] = r.gravouDisco ? 1 : 0;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_GroupsLotomaniaExact)->Arg(5)->Arg(6)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
