// vtx.combinacoes: exact counts and the combinations of numbers or of groups of numbers.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "core/combo/Binomial.h"
#include "core/progress/Progress.h"
#include "engine/generation/Combinacoes.h"

namespace vtx::python {

namespace {

std::vector<std::string> gerarGrupos(std::vector<std::string> grupos, int k, const py::object& fixas)
{
    CombinacoesParams p;
    for (std::string& g : grupos) {
        // Each group is normalized in place (the vector is a copy); a group left empty by
        // normalization is refused.
        g = normalizeLine(g, true);
        if (g.empty())
            throw py::value_error("Linha(s) de grupo(s) em branco: cada grupo precisa de dezenas");
    }
    const std::int64_t n = static_cast<std::int64_t>(grupos.size());
    if (n == 0)
        throw py::value_error("Informe as dezenas (ou os grupos) para combinar");
    // k must lie between 1 and the number of groups.
    if (k < 1 || k > n)
        throw py::value_error("A quantidade por cartão deve ficar entre 1 e " + std::to_string(n));
    // binomialExact gives no value past 64 bits; value_or(INT64_MAX) makes such counts fail the
    // limit, so C(60, 6) = 50063860 is refused before any generation.
    const std::optional<std::int64_t> total = binomialExact(n, k);
    checarLimite(total.value_or(INT64_MAX));
    p.groups = std::move(grupos);
    // No fixed numbers becomes an empty string.
    p.fixed = fixas.is_none() ? std::string() : dezenasDe(fixas);
    p.groupsPerCard = k;
    GenResult r;
    {
        // The GIL is released only while the combinations are built.
        py::gil_scoped_release semGil;
        NullProgress progresso;
        r = Combinacoes::run(p, progresso);
    }
    return linhasOuErro(std::move(r));
}

} // namespace

void bindCombinacoes(py::module_& m)
{
    m.def(
        "contar",
        [](std::int64_t n, std::int64_t k) -> py::int_ {
            // Counts that fit in 64 bits come straight from binomialExact; math.comb handles the
            // rest.
            if (const auto c = binomialExact(n, k))
                return py::int_(*c);
            // Past 64 bits Python's own integers give the exact value.
            return py::module_::import("math").attr("comb")(n, k);
        },
        py::arg("n"), py::arg("k"),
        "Quantas combinações de k elementos existem entre n, exato: contar(60, 6) = 50063860.");
    m.def(
        "gerar",
        [](const py::object& dezenas, int k, const py::object& fixas) {
            // Each number becomes a one-number group, so gerar and grupos share one path.
            return gerarGrupos(tokensDe(dezenasDe(dezenas)), k, fixas);
        },
        py::arg("dezenas"), py::arg("k"), py::arg("fixas") = py::none(),
        "Todos os cartões de k dezenas tirados das dezenas informadas (texto \"01 02 03\" ou lista), "
        "cada um em ordem crescente, mais as dezenas fixas, se houver. Recusa (ValueError) mais de "
        "1.000.000 de cartões.");
    m.def(
        "grupos",
        [](const py::object& grupos, int k, const py::object& fixas) {
            // Each line given becomes one group.
            return gerarGrupos(linhasDe(grupos), k, fixas);
        },
        py::arg("grupos"), py::arg("k"), py::arg("fixas") = py::none(),
        "Combinações de grupos: um cartão para cada escolha de k grupos (lista de linhas de dezenas), "
        "com as dezenas dos grupos escolhidos e as fixas, em ordem crescente.");
}

} // namespace vtx::python
