// vtx.aleatorios: distinct random bets, drawn from the whole board or from the script's numbers.

#include "Bindings.h"
#include "PyCommon.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/progress/Progress.h"
#include "core/random/Random.h"
#include "engine/generation/RandomGames.h"
#include "engine/generation/TeamMonth.h"

#include <optional>

namespace vtx::python {

namespace {

// A seeded source repeats the same bets; without a seed every call draws anew. Each call owns its
// source, so scripts running threads never share one.
Random fonte(const std::optional<std::uint64_t>& semente)
{
    return semente ? Random(*semente) : Random();
}

// Without a special part, or for a game without team or month, the default choice is returned;
// otherwise the entries hold kAleatorio and the given name, and index 1 selects the name.
TeamMonthChoice especialDe(int jogo, const std::optional<std::string>& especial)
{
    TeamMonthChoice escolha;
    if (especial && !especial->empty() && TeamMonth::appliesTo(jogo)) {
        escolha.entries = { std::string(kAleatorio), *especial };
        escolha.index = 1;
    }
    return escolha;
}

// Both bounds are inclusive: k equal to minimo or maximo passes, and one below or above throws
// ValueError.
void checarDezenasPorCartao(int k, const FaixaJogo& f)
{
    if (k < f.minimo || k > f.maximo)
        throw py::value_error("Dezenas por cartão: este jogo aceita de " + std::to_string(f.minimo) + " a "
            + std::to_string(f.maximo));
}

// Super Sete is refused because its bets are columns rather than numbers drawn from a board.
int jogoDeSorteio(const py::handle& jogo)
{
    const int n = jogoDe(jogo);
    if (n == kSuperSete)
        throw py::value_error("Super Sete usa colunas, não dezenas: escolha outro jogo");
    return n;
}

} // namespace

void bindAleatorios(py::module_& m)
{
    m.def(
        "gerar",
        [](const py::object& jogo, int dezenas_por_cartao, std::int64_t cartoes,
            std::optional<std::uint64_t> semente, std::optional<std::string> especial) {
            // Every check runs while the GIL is held, so bad input raises ValueError before any
            // generation starts.
            const int n = jogoDeSorteio(jogo);
            const FaixaJogo f = faixaDe(n);
            checarDezenasPorCartao(dezenas_por_cartao, f);
            checarLimite(cartoes);
            AleatoriosParams p;
            p.game = n;
            p.first = f.primeira;
            p.last = f.ultima;
            p.numbersPerCard = dezenas_por_cartao;
            p.cards = cartoes;
            p.teamMonth = especialDe(n, especial);
            GenResult r;
            {
                // The GIL is released only around the generation, which touches no Python object;
                // the source and progress live inside this block.
                py::gil_scoped_release semGil;
                Random rng = fonte(semente);
                NullProgress progresso;
                r = RandomGames::aleatorios(p, progresso, rng);
            }
            // linhasOuErro runs after the GIL is taken back, since it builds the Python result or
            // raises.
            return linhasOuErro(std::move(r));
        },
        py::arg("jogo"), py::arg("dezenas_por_cartao"), py::arg("cartoes"), py::arg("semente") = py::none(),
        py::arg("especial") = py::none(),
        "Cartões aleatórios distintos do jogo (\"Mega Sena\", \"lotofacil\"...), cada um em ordem "
        "crescente. semente: repete a mesma saída. especial: time (Timemania) ou mês (Dia de Sorte) "
        "acrescentado depois de \" | \".");
    m.def(
        "escolher",
        [](const py::object& dezenas, int dezenas_por_cartao, std::int64_t cartoes,
            std::optional<std::uint64_t> semente) {
            // No game is involved, so only the card limit is checked here; when there are too few
            // numbers, preDefinidos returns what it could make.
            checarLimite(cartoes);
            PreDefinidosParams p;
            p.numbers = dezenasDe(dezenas);
            p.numbersPerCard = dezenas_por_cartao;
            p.cards = cartoes;
            GenResult r;
            {
                py::gil_scoped_release semGil;
                Random rng = fonte(semente);
                NullProgress progresso;
                r = RandomGames::preDefinidos(p, progresso, rng);
            }
            return linhasOuErro(std::move(r));
        },
        py::arg("dezenas"), py::arg("dezenas_por_cartao"), py::arg("cartoes"),
        py::arg("semente") = py::none(),
        "Cartões aleatórios distintos tirados só das dezenas informadas (texto ou lista). Quando não "
        "há cartões distintos suficientes, devolve os que conseguiu.");
    m.def(
        "completar",
        [](const py::object& linhas, const py::object& jogo, int dezenas_por_cartao,
            std::optional<std::uint64_t> semente) {
            const int n = jogoDeSorteio(jogo);
            const FaixaJogo f = faixaDe(n);
            checarDezenasPorCartao(dezenas_por_cartao, f);
            const std::vector<std::string> base = linhasDe(linhas);
            // completar runs with the GIL held and checks no card limit, since it yields at most
            // one line per input line.
            Random rng = fonte(semente);
            return linhasOuErro(
                RandomGames::autoCompletar(base, f.primeira, f.ultima, dezenas_por_cartao, rng));
        },
        py::arg("linhas"), py::arg("jogo"), py::arg("dezenas_por_cartao"), py::arg("semente") = py::none(),
        "Completa com dezenas aleatórias do jogo cada linha que tem menos dezenas que "
        "dezenas_por_cartao; as demais ficam como estão.");
}

} // namespace vtx::python
