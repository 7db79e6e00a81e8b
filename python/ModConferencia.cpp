// vtx.conferencia: hits of bets against one result.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "engine/checking/TLinhaMascara.h"

#include <tuple>

namespace vtx::python {

namespace {

// Normalised first, so "1 5 7" and "01 05 07" count alike.
TLinhaMascara mascaraDe(const std::string& linha)
{
    // normalizeLineSpecial keeps the text after "|", so a line such as "05 12 30 | MARÇO" reaches
    // the mask reader whole. The false leaves the numbers in their written order.
    return TLinhaMascara::ler(normalizeLineSpecial(linha, false), true);
}

// A text keeps its club or month after "|" out of the count; a list holds numbers only.
TLinhaMascara mascaraDe(const py::handle& linha)
{
    // A str is normalised as it stands. Any other object goes through dezenasDe, which takes
    // numbers or texts and writes 100 as "00", so [1, 5, 100] becomes "00 01 05" before the mask
    // is read.
    return mascaraDe(py::isinstance<py::str>(linha) ? linha.cast<std::string>() : dezenasDe(linha));
}

} // namespace

void bindConferencia(py::module_& m)
{
    m.def(
        "acertos",
        [](const py::object& aposta, const py::object& resultado) {
            // Both sides are read the same way, so a text bet can be checked against a list result
            // and a list bet against a text result.
            return mascaraDe(aposta).pontos(mascaraDe(resultado));
        },
        py::arg("aposta"), py::arg("resultado"),
        "Quantas dezenas da aposta estão no resultado (textos \"01 02 03\" ou listas de números).");
    m.def(
        "conferir",
        [](const py::object& apostas, const py::object& resultado, int minimo) {
            // The result is read into a mask once, and that mask is reused for every bet line.
            const TLinhaMascara sorteio = mascaraDe(resultado);
            std::vector<std::tuple<std::string, int>> out;
            // linhasDe splits a text on any line end or takes an iterable of texts; any other
            // object raises TypeError.
            for (const std::string& linha : linhasDe(apostas)) {
                // Blank lines are dropped before counting, so they never appear in the output,
                // even when minimo is 0.
                if (trimBlanks(linha).empty())
                    continue;
                const TLinhaMascara aposta = mascaraDe(linha);
                const int pontos = aposta.pontos(sorteio);
                // With the default minimo of 0, every non-blank bet is returned. The line goes
                // back as the caller wrote it, not in its normalised form.
                if (pontos >= minimo)
                    out.emplace_back(linha, pontos);
            }
            return out;
        },
        py::arg("apostas"), py::arg("resultado"), py::arg("minimo") = 0,
        "Confere cada aposta (lista ou texto de linhas) contra o resultado: lista de (aposta, acertos) "
        "das apostas com pelo menos `minimo` acertos, na ordem das apostas. Linhas em branco são "
        "ignoradas; o texto depois de \"|\" (time ou mês) não conta.");
}

} // namespace vtx::python
