// vtx.formatar: the line normaliser and the money and number texts of the program.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "core/betline/TFormatar.h"

namespace vtx::python {

void bindFormatar(py::module_& m)
{
    m.def(
        "normalizar",
        [](const std::string& linha, bool ordenar, bool especial) {
            // especial picks normalizeLineSpecial, which keeps the part after "|". ordenar is
            // passed to either function.
            return especial ? normalizeLineSpecial(linha, ordenar) : normalizeLine(linha, ordenar);
        },
        py::arg("linha"), py::arg("ordenar") = true, py::arg("especial") = false,
        "Põe a linha no formato das apostas: dezenas de dois dígitos separadas por um espaço "
        "(\"1,5-12\" vira \"01 05 12\"). ordenar: em ordem crescente. especial: mantém o texto depois "
        "de \"|\" (time ou mês), como em \"05 12 30 | MARÇO\".");
    m.def(
        "normalizar_linhas",
        [](const py::object& linhas, bool ordenar, bool especial) {
            // linhasDe splits a text on any line end. A final line end adds no empty last entry,
            // but an inner blank line stays as an empty entry.
            std::vector<std::string> out = linhasDe(linhas);
            for (std::string& l : out)
                l = especial ? normalizeLineSpecial(l, ordenar) : normalizeLine(l, ordenar);
            return out;
        },
        py::arg("linhas"), py::arg("ordenar") = true, py::arg("especial") = false,
        "normalizar() aplicado a cada linha (texto com várias linhas ou lista); devolve a lista.");
    m.def(
        "dezena", [](int n) { return numberToken(n); }, py::arg("numero"),
        "O texto de uma dezena nas apostas: 5 vira \"05\", 42 vira \"42\".");
    m.def(
        "quantidade", [](const std::string& linha) { return tokenCount(linha); }, py::arg("linha"),
        "Quantas dezenas (partes separadas por espaços) a linha tem.");
    m.def(
        "dinheiro", [](double valor) { return TFormatar::money(valor); }, py::arg("valor"),
        "O valor em reais como o programa mostra: 1234.5 vira \"R$ 1.234,50\".");
    m.def(
        "numero", [](double valor) { return TFormatar::number(valor); }, py::arg("valor"),
        "O valor com duas casas, vírgula decimal e pontos de milhar: 1234.5 vira \"1.234,50\".");
}

} // namespace vtx::python
