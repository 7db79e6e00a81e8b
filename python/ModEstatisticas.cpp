// vtx.estatisticas: frequency and delay of every number of the board over a list of draws the
// script supplies, oldest first.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TFrequenciaDezenas.h"

#include <map>

namespace vtx::python {

namespace {

TSorteiosEstatistica sorteiosDe(const py::handle& sorteios)
{
    std::vector<SorteioEstatistica> lista;
    for (const std::string& s : linhasDe(sorteios)) {
        if (trimBlanks(s).empty())
            continue;
        SorteioEstatistica e;
        e.concurso = static_cast<int>(lista.size()) + 1;
        // A club, month or clovers after "|" is not part of the numbers.
        e.dezenas = normalizeLine(s.substr(0, s.find('|')), false);
        lista.push_back(std::move(e));
    }
    return TSorteiosEstatistica(lista, 0);
}

JogoEstatistica jogoEstatisticaDe(int jogo)
{
    const FaixaJogo f = faixaDe(jogo);
    JogoEstatistica j;
    j.jogo = jogo;
    j.nome = std::string(gameName(jogo));
    j.inicio = f.primeira;
    j.fim = f.ultima;
    j.premFim = f.sorteadas;
    return j;
}

} // namespace

void bindEstatisticas(py::module_& m)
{
    m.def(
        "frequencia",
        [](const py::object& sorteios, const py::object& jogo) {
            const FaixaJogo f = faixaDe(jogoDe(jogo));
            const auto contagem = TFrequenciaDezenas::contar(sorteiosDe(sorteios));
            std::map<int, int> out;
            for (int n = f.primeira; n <= f.ultima && n < static_cast<int>(contagem.size()); ++n)
                out[n] = contagem[static_cast<std::size_t>(n)];
            return out;
        },
        py::arg("sorteios"), py::arg("jogo"),
        "Quantas vezes cada dezena do jogo saiu nos sorteios (lista de textos \"01 02 03 ...\"): "
        "dicionário {dezena: vezes} com todas as dezenas do jogo (na Lotomania, \"00\" é 0).");
    m.def(
        "atraso",
        [](const py::object& sorteios, const py::object& jogo) {
            const JogoEstatistica j = jogoEstatisticaDe(jogoDe(jogo));
            const ResultadoAtraso r = TAtrasoDezenas::gerar(sorteiosDe(sorteios), j, 0);
            std::map<int, int> out;
            for (const AtrasoDezena& d : r.detalhes)
                out[d.dezena] = d.atual;
            return out;
        },
        py::arg("sorteios"), py::arg("jogo"),
        "Atraso de cada dezena: quantos sorteios se passaram desde a última vez que ela saiu "
        "(sorteios do mais antigo para o mais recente); 0 quando saiu no último. Dicionário "
        "{dezena: atraso}.");
}

} // namespace vtx::python
