// vtx.filtros: bets judged by a filter list in the text form the Filtros page saves
// ("1;1;2;150;$00A8FFD3;0|..."): kind, active, comparison, value, colour, divisor.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"

#include <memory>

namespace vtx::python {

namespace {

// The numbers part of a bet line: the club or month after "|" is not filtered.
std::string_view numerosDe(std::string_view linha)
{
    // With no "|", substr(0, npos) keeps the whole line. The view points into the caller's string
    // and is valid only while that string lives.
    return trimBlanks(linha.substr(0, linha.find('|')));
}

// Builds the evaluator that filtrar and motivo both use. It parses the list, applies the game's
// locks, then loads only the extra data the active filters need.
std::unique_ptr<FilterEvaluator> avaliadorDe(
    const std::string& lista, const py::handle& jogo, const py::handle& sorteios)
{
    const int n = jogoDe(jogo);
    FilterListParse lidos = TFiltrosView::TextoParaFiltros(lista);
    // A list that does not parse becomes a ValueError carrying the parser's title and text.
    if (!lidos.ok)
        throw py::value_error(lidos.erro.titulo + ": " + lidos.erro.texto);
    // The custom game has no card: its card-dependent kinds are switched off, as on the page.
    TFiltrosView::AplicarTravas(lidos.filtros, n);
    bool usaCasas = false;
    bool usaSorteios = false;
    for (const TFiltroInfo& f : lidos.filtros) {
        // Only active filters count, so an inactive houses or results filter loads no settings and
        // needs no draws.
        if (f.Ativo == 0)
            continue;
        usaCasas |= TFiltroUtils::UsaCasas(f.Filtro);
        usaSorteios |= TFiltroUtils::UsaSorteios(f.Filtro);
    }
    TFiltroCasasHV casas;
    if (usaCasas) {
        // The data root is settled first, so the houses settings can be found from a script
        // started outside the program.
        garantirPastaDados();
        try {
            casas = TFiltroUtils::CarregarCasas(n);
        } catch (const std::exception& e) {
            throw py::value_error(std::string("Os filtros de casas precisam das configurações do programa "
                                              "(config.ini): ")
                + e.what());
        }
    }
    TFiltroCJResultados resultados;
    if (usaSorteios) {
        // sorteios defaults to None, and it is required only when an active filter uses the
        // results base.
        if (sorteios.is_none())
            throw py::value_error(
                "O filtro Base de Resultados precisa da lista de sorteios (argumento sorteios)");
        // Blank draw lines are dropped, and each kept line is normalised without sorting.
        for (const std::string& s : linhasDe(sorteios))
            if (!trimBlanks(s).empty())
                resultados.Sorteio1.push_back(normalizeLine(s, false));
    }
    return std::make_unique<FilterEvaluator>(lidos.filtros, std::move(casas), n, resultados);
}

int primeiroQueElimina(const FilterEvaluator& avaliador, const std::string& linha)
{
    try {
        // Only the numbers part is judged, so the text after "|" never reaches a filter.
        return avaliador.firstEliminating(numerosDe(linha));
    } catch (const std::invalid_argument&) {
        // invalid_argument from the evaluator means the numbers part is not a bet. It becomes a
        // ValueError that quotes the whole line.
        throw py::value_error("Linha inválida (não é uma aposta): \"" + linha + "\"");
    }
}

} // namespace

void bindFiltros(py::module_& m)
{
    m.def(
        "filtrar",
        [](const py::object& linhas, const std::string& lista_filtros, const py::object& jogo,
            const py::object& sorteios) {
            const auto avaliador = avaliadorDe(lista_filtros, jogo, sorteios);
            std::vector<std::string> mantidas;
            // Each line is taken by non-const reference, so a kept line is moved into the result
            // instead of copied.
            for (std::string& linha : linhasDe(linhas)) {
                if (trimBlanks(linha).empty())
                    continue;
                // A negative position means no active filter eliminates the line.
                if (primeiroQueElimina(*avaliador, linha) < 0)
                    mantidas.push_back(std::move(linha));
            }
            return mantidas;
        },
        py::arg("linhas"), py::arg("lista_filtros"), py::arg("jogo"), py::arg("sorteios") = py::none(),
        "As apostas (lista ou texto de linhas) que nenhum filtro ativo da lista elimina, na ordem dada. "
        "lista_filtros: o texto da lista de filtros, como a página Filtros grava "
        "(\"1;1;2;150;$00A8FFD3;0|...\"). sorteios: os sorteios que o filtro Base de Resultados "
        "compara. Linhas em branco são descartadas.");
    m.def(
        "motivo",
        [](const std::string& linha, const std::string& lista_filtros, const py::object& jogo,
            const py::object& sorteios) {
            // Each call parses the list and loads its data again; nothing is kept between calls.
            const auto avaliador = avaliadorDe(lista_filtros, jogo, sorteios);
            return primeiroQueElimina(*avaliador, linha);
        },
        py::arg("linha"), py::arg("lista_filtros"), py::arg("jogo"), py::arg("sorteios") = py::none(),
        "A posição (a partir de 0) do primeiro filtro da lista que elimina a aposta, ou -1 quando "
        "nenhum a elimina.");
    m.def(
        "nomes",
        []() {
            std::vector<std::string> nomes;
            // Names follow the catalogue's order, which is the order of the kind numbers used in
            // the list text.
            for (const TFiltroItem& item : TFiltrosView::Catalogo())
                nomes.push_back(item.Nome);
            return nomes;
        },
        "Os nomes dos tipos de filtro, na ordem dos números usados na lista (0 a 20).");
}

} // namespace vtx::python
