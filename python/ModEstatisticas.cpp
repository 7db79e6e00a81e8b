// vtx.estatisticas: frequency and delay of every number of the board, the cycles of the numbers
// and the hot and cold numbers, over a list of draws the script supplies, oldest first.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TCicloDezenas.h"
#include "engine/statistics/TFrequenciaDezenas.h"
#include "engine/statistics/TQuentesFrias.h"

#include <map>

namespace vtx::python {

namespace {

// Draws given as texts are numbered 1, 2, ...; as (contest, text) pairs they keep their contest.
TSorteiosEstatistica sorteiosNumerados(const py::handle& sorteios, int premFim)
{
    std::vector<SorteioEstatistica> lista;
    // A bare str is not split into lines here: it gives an empty draw list instead of being
    // iterated character by character.
    if (py::isinstance<py::str>(sorteios))
        return TSorteiosEstatistica(lista, premFim);
    for (const py::handle& item : sorteios) {
        SorteioEstatistica e;
        std::string texto;
        if (py::isinstance<py::str>(item)) {
            texto = item.cast<std::string>();
            // A text item is numbered by the count of draws kept so far plus one, so skipped blank
            // items leave no gaps. The texts "a", "", "b" become contests 1 and 2. After a pair,
            // the count is still the list size: in [(50, ...), "x"], "x" gets 2, not 51.
            e.concurso = static_cast<int>(lista.size()) + 1;
        } else {
            // Any item that is not a str must be a sequence of exactly two elements, the contest
            // and then its text; other lengths raise ValueError.
            const py::sequence par = py::reinterpret_borrow<py::sequence>(item);
            if (py::len(par) != 2)
                throw py::value_error("Cada sorteio é um texto \"01 02 03 ...\" ou um par (concurso, texto)");
            e.concurso = par[0].cast<int>();
            texto = par[1].cast<std::string>();
        }
        if (trimBlanks(texto).empty())
            continue;
        // Only the part before the first "|" is normalised. When there is no "|", find returns
        // npos and substr keeps the whole text.
        e.dezenas = normalizeLine(texto.substr(0, texto.find('|')), false);
        lista.push_back(std::move(e));
    }
    return TSorteiosEstatistica(lista, premFim);
}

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

// Builds the game description the statistics engines take, from faixaDe. The custom game therefore
// raises ValueError here, and Lotomania's board runs 0..99. premFim is the count of numbers per
// draw.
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
            // contagem is indexed by the number itself. The size check keeps the loop inside it,
            // so any board number beyond its size is left out of the dictionary rather than
            // reported as 0.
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
            // Only the field atual of each detail goes out, keyed by its number; the rest of the
            // engine's result is not exposed.
            for (const AtrasoDezena& d : r.detalhes)
                out[d.dezena] = d.atual;
            return out;
        },
        py::arg("sorteios"), py::arg("jogo"),
        "Atraso de cada dezena: quantos sorteios se passaram desde a última vez que ela saiu "
        "(sorteios do mais antigo para o mais recente); 0 quando saiu no último. Dicionário "
        "{dezena: atraso}.");
    m.def(
        "ciclo",
        [](const py::object& sorteios, const py::object& jogo) {
            const JogoEstatistica j = jogoEstatisticaDe(jogoDe(jogo));
            // ciclo reads draws with sorteiosNumerados, so pairs can carry real contest numbers,
            // and those show up as inicio and fim of each cycle.
            const ResultadoCiclos r = TCicloDezenas::gerar(sorteiosNumerados(sorteios, j.premFim), j);
            py::list ciclos;
            for (const CicloDezenas& c : r.ciclos) {
                py::dict d;
                d["ciclo"] = c.numero;
                d["inicio"] = c.primeiroConcurso;
                d["fim"] = c.ultimoConcurso;
                d["sorteios"] = c.sorteios;
                d["fechado"] = c.fechado;
                d["dezenas"] = c.dezenas;
                ciclos.append(d);
            }
            py::dict out;
            out["ciclos"] = ciclos;
            // When r.atual() yields nothing, faltantes is an empty list rather than None.
            out["faltantes"] = r.atual() ? r.atual()->dezenas : std::vector<int> {};
            out["fechados"] = r.fechados;
            out["menor"] = r.menor;
            out["media"] = r.media;
            out["maior"] = r.maior;
            return out;
        },
        py::arg("sorteios"), py::arg("jogo"),
        "Ciclo das dezenas: um ciclo fecha quando todas as dezenas do jogo já saíram desde o seu "
        "início. sorteios: textos \"01 02 03 ...\" (numerados 1, 2, ...) ou pares (concurso, texto), "
        "do mais antigo para o mais recente. Dicionário com \"ciclos\" (lista de {ciclo, inicio, fim, "
        "sorteios, fechado, dezenas}: as dezenas que fecharam o ciclo, ou as que faltam no aberto), "
        "\"faltantes\" (o que falta no ciclo atual), \"fechados\", \"menor\", \"media\" e \"maior\" "
        "(sorteios por ciclo fechado).");
    m.def(
        "quentes_frias",
        [](const py::object& sorteios, const py::object& jogo) {
            const JogoEstatistica j = jogoEstatisticaDe(jogoDe(jogo));
            const ResultadoQuentesFrias r = TQuentesFrias::gerar(sorteiosNumerados(sorteios, j.premFim), j);
            py::dict esperado, sorteiosJanela, quentes, frias, qtde;
            // Index w ties the engine's per-window arrays to the window size kJanelas[w]. That
            // size is the key in every output dictionary.
            for (std::size_t w = 0; w < TQuentesFrias::kJanelas.size(); ++w) {
                const int janela = TQuentesFrias::kJanelas[w];
                esperado[py::int_(janela)] = r.esperado[w];
                sorteiosJanela[py::int_(janela)] = r.sorteios[w];
                // destaques is called twice per window: with true for the hot numbers and with
                // false for the cold ones.
                quentes[py::int_(janela)] = TQuentesFrias::destaques(r, int(w), true);
                frias[py::int_(janela)] = TQuentesFrias::destaques(r, int(w), false);
            }
            // qtde nests two levels: qtde[dezena][janela] is how many times that number came out
            // in that window.
            for (const QuenteFria& d : r.dezenas) {
                py::dict porJanela;
                for (std::size_t w = 0; w < TQuentesFrias::kJanelas.size(); ++w)
                    porJanela[py::int_(TQuentesFrias::kJanelas[w])] = d.qtde[w];
                qtde[py::int_(d.dezena)] = porJanela;
            }
            py::dict out;
            out["qtde"] = qtde;
            out["esperado"] = esperado;
            out["sorteios"] = sorteiosJanela;
            out["quentes"] = quentes;
            out["frias"] = frias;
            return out;
        },
        py::arg("sorteios"), py::arg("jogo"),
        "Dezenas quentes e frias nos últimos 10, 20, 50 e 100 sorteios (do mais antigo para o mais "
        "recente). Dicionário com \"qtde\" ({dezena: {10: vezes, 20: ..., 50: ..., 100: ...}}), "
        "\"esperado\" (vezes esperadas de uma dezena em cada janela), \"sorteios\" (sorteios de cada "
        "janela), \"quentes\" e \"frias\" (as 10 dezenas que mais e que menos saíram em cada janela).");
}

} // namespace vtx::python
