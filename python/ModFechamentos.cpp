// vtx.fechamentos: covering and lotto designs over positions 1..v and their application to the
// numbers the player chose.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/betline/BetLine.h"
#include "core/progress/Progress.h"
#include "engine/wheels/CoveringDesign.h"
#include "engine/wheels/LottoDesign.h"
#include "engine/wheels/MatrixApply.h"
#include "engine/wheels/MatrixName.h"

#include <charconv>

namespace vtx::python {

namespace {

// Both generators pass their result through here. An empty block list is treated as failure and
// becomes ValueError; any other result is rendered by toLines.
std::vector<std::string> linhasDoDesenho(const std::vector<CoveringDesign::Block>& blocos)
{
    if (blocos.empty())
        throw py::value_error("Fechamento impossível com estes valores (use 1 <= t <= k <= v <= 64) "
                              "ou grande demais para gerar");
    return CoveringDesign::toLines(blocos);
}

} // namespace

void bindFechamentos(py::module_& m)
{
    m.def(
        "cobertura",
        [](int v, int k, int t, std::uint64_t semente, std::int64_t iteracoes) {
            CoveringOptions o;
            o.v = v;
            o.k = k;
            o.t = t;
            o.seed = semente;
            o.iterations = iteracoes;
            std::vector<CoveringDesign::Block> blocos;
            {
                // The GIL is released only while blocks are generated, which touches no Python
                // objects, so other Python threads can run during a long search. The GIL is back
                // before linhasDoDesenho can raise.
                py::gil_scoped_release semGil;
                blocos = CoveringDesign::generate(o);
            }
            return linhasDoDesenho(blocos);
        },
        py::arg("v"), py::arg("k"), py::arg("t"), py::arg("semente") = 1, py::arg("iteracoes") = 200000,
        "Matriz que garante t acertos quando t das v dezenas são sorteadas: cartões de k posições "
        "(\"01 02 03 ...\", posições de 1 a v). A mesma semente dá a mesma matriz; mais iterações "
        "procuram matrizes menores.");
    m.def(
        "garantia",
        [](int v, int k, int t, int p, std::uint64_t semente, std::int64_t iteracoes) {
            LottoOptions o;
            o.v = v;
            o.k = k;
            o.t = t;
            o.p = p;
            o.seed = semente;
            o.iterations = iteracoes;
            std::vector<CoveringDesign::Block> blocos;
            {
                py::gil_scoped_release semGil;
                blocos = LottoDesign::generate(o);
            }
            return linhasDoDesenho(blocos);
        },
        py::arg("v"), py::arg("k"), py::arg("t"), py::arg("p"), py::arg("semente") = 1,
        py::arg("iteracoes") = 20000,
        "Matriz que garante t acertos quando p das v dezenas são sorteadas (cartões de k posições).");
    m.def(
        "verificar",
        [](int v, int k, int t, const py::object& linhas, std::optional<int> p) {
            // fromLines gives an empty optional when the lines cannot be read as blocks over 1..v.
            // verificar then answers False instead of raising.
            const auto blocos = CoveringDesign::fromLines(linhasDe(linhas), v);
            if (!blocos)
                return false;
            // When p is given, the lotto check runs with p drawn numbers; without it, the covering
            // check uses t both as the count drawn and as the count matched.
            return p ? LottoDesign::verify(v, k, t, *p, *blocos) : CoveringDesign::verify(v, k, t, *blocos);
        },
        py::arg("v"), py::arg("k"), py::arg("t"), py::arg("linhas"), py::arg("p") = py::none(),
        "True quando a matriz (linhas de posições 1..v) tem cartões de k posições e garante t acertos "
        "com t (ou p, quando informado) das v dezenas sorteadas.");
    m.def(
        "limite_inferior", [](int v, int k, int t) { return CoveringDesign::schonheimBound(v, k, t); },
        py::arg("v"), py::arg("k"), py::arg("t"),
        "O mínimo de cartões que qualquer matriz (v, k, t) precisa (limite de Schönheim).");
    m.def(
        "aplicar",
        [](const py::object& matriz, const py::object& dezenas) {
            MatrixApplyParams p;
            p.matrixLines = linhasDe(matriz);
            // The numbers come through dezenasDe, so they arrive sorted and 100 arrives as "00",
            // which is 0. Each token must parse whole as 0..100: in "7a", fim stops before the end
            // and the token is refused.
            for (const std::string& token : tokensDe(dezenasDe(dezenas))) {
                int n = -1;
                const auto [fim, erro] = std::from_chars(token.data(), token.data() + token.size(), n);
                if (erro != std::errc() || fim != token.data() + token.size() || n < 0 || n > 100)
                    throw py::value_error("Dezena inválida: \"" + token + "\"");
                p.chosen.push_back(n);
            }
            // The card size is taken from the first matrix line that has any token. Blank lines
            // before it are skipped, and later lines are not checked here.
            int porCartao = 0;
            for (const std::string& l : p.matrixLines)
                if (const int q = static_cast<int>(tokensDe(normalizeLine(l, false)).size()); q > 0) {
                    porCartao = q;
                    break;
                }
            if (porCartao == 0)
                throw py::value_error("A matriz não tem cartões");
            // The name is built from the count of chosen numbers and the card size, with the other
            // two fields 0: 10 numbers with 6 per card give MatrixName(10, 6, 0, 0).stem().
            p.matrixName = MatrixName(static_cast<int>(p.chosen.size()), porCartao, 0, 0).stem();
            // No progress is reported to a script; linhasOuErro judges the run only by its status
            // and messages.
            NullProgress progresso;
            return linhasOuErro(MatrixApply::run(p, progresso));
        },
        py::arg("matriz"), py::arg("dezenas"),
        "Troca cada posição da matriz pela dezena escolhida daquela posição (a posição 1 é a menor "
        "dezena): devolve os cartões. A matriz deve ter posições de 1 à quantidade de dezenas.");
}

} // namespace vtx::python
