#include "gui/pages/filtros/FiltrosExecucao.h"

#include "core/catalog/Games.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/TFiltroUtils.h"
#include "gui/pages/filtros/FiltrosPastas.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"
#include "gui/services/StoreContestSource.h"
#include "store/db/StoreError.h"
#include "store/db/TABSVTX.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <algorithm>

namespace vtx::gui {

namespace {

// Contest numbers a source is asked for at most while looking for its stored draws.
constexpr int kMaiorConcurso = 100000;

bool precisaSorteios(const std::vector<TFiltroInfo>& lista)
{
    return std::any_of(lista.begin(), lista.end(),
        [](const TFiltroInfo& f) { return f.Ativo != 0 && TFiltroUtils::UsaSorteios(f.Filtro); });
}

RunOptions opcoesFiltragem()
{
    RunOptions options(QStringLiteral("Filtrando Cartões. Aguarde ..."), true);
    options.showCancelled = false; // the page shows it after the counters
    return options;
}

} // namespace

TFiltroCJResultados FiltrosExecucao::carregarResultados(int jogo)
{
    TFiltroCJResultados resultados;
    ContestSource* source = appContext().contests;
    if (!source || jogo == kPersonalizado)
        return resultados;
    // The store is read in one ranged query on a connection of this thread; another source (a
    // test's) is asked contest by contest.
    const bool store = dynamic_cast<StoreContestSource*>(source) != nullptr;
    auto load = [&](int draw, std::vector<std::string>& into, std::vector<int>& concursos) {
        if (store) {
            try {
                int newest = 0;
                {
                    TABSVTX conn;
                    if (!conn.Connected())
                        return;
                    newest = ResultsLimits::NewestContest(conn.Connection(), gameTable(jogo, draw == 2 ? 2 : 1));
                }
                if (newest <= 0)
                    return;
                TDBResultadoLoterias reader(jogo, draw == 2 ? 2 : 1);
                for (TInfoSorteio& s : reader.ReadRange(1, newest))
                    if (s.concurso != 0) {
                        into.push_back(std::move(s.dezenas));
                        concursos.push_back(s.concurso);
                    }
            } catch (const StoreError&) {
                into.clear(); // a base that cannot be read holds no draw
                concursos.clear();
            }
            return;
        }
        const int count = source->contestCount(jogo, draw);
        into.reserve(std::size_t(std::max(count, 0)));
        int found = 0;
        for (int n = 1; found < count && n <= kMaiorConcurso; ++n)
            if (const auto c = source->contest(jogo, draw, n)) {
                into.push_back(FiltrosPastas::utf8(c->numbers));
                concursos.push_back(n);
                ++found;
            }
    };
    if (jogo == kDuplaSena) {
        load(1, resultados.Sorteio1, resultados.Concursos1);
        load(2, resultados.Sorteio2, resultados.Concursos2);
    } else {
        load(0, resultados.Sorteio1, resultados.Concursos1);
    }
    return resultados;
}

std::vector<std::string> FiltrosExecucao::linhas(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}

EditorRun FiltrosExecucao::editor(
    QWidget* owner, int jogo, const std::vector<TFiltroInfo>& lista, const std::string& texto, bool exportando)
{
    TFiltroCasasHV casas = TFiltroUtils::CarregarCasas(jogo);
    EditorRun run;
    ProgressRunner::run(owner, opcoesFiltragem(), [&](Progress& progress) {
        const std::vector<std::string> todas = linhas(texto);
        // The stored draws are read behind the progress window, and only for a filter that uses them.
        const FilterEvaluator avaliador(
            lista, casas, jogo, precisaSorteios(lista) ? carregarResultados(jogo) : TFiltroCJResultados {});
        run = FilterRun::editor(todas, avaliador, exportando, progress);
    });
    return run;
}

BatchRun FiltrosExecucao::lotes(
    QWidget* owner, int jogo, const std::vector<TFiltroInfo>& lista, const BatchRequest& pedido)
{
    TFiltroCasasHV casas = TFiltroUtils::CarregarCasas(jogo);
    BatchRun run;
    ProgressRunner::run(owner, opcoesFiltragem(), [&](Progress& progress) {
        const FilterEvaluator avaliador(
            lista, casas, jogo, precisaSorteios(lista) ? carregarResultados(jogo) : TFiltroCJResultados {});
        run = FilterRun::lotes(pedido, avaliador, progress);
    });
    return run;
}

} // namespace vtx::gui
