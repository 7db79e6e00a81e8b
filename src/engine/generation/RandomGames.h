#pragma once
// The random generators: Jogos Aleatórios, Pré - Definidos, Por Linha and Meus Jogos' Auto Completar.
// Cards follow the random draw's form: sorted tokens, each followed by one blank ("01 02 03 04 05 06 "),
// then " | " and a month or club for Dia de Sorte and Timemania.

#include "core/random/Random.h"
#include "engine/generation/GenResult.h"
#include "engine/generation/TeamMonth.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vtx {

class Progress;

// Jogos Aleatórios.
struct AleatoriosParams {
    int game = 0;
    int first = 1; // the game's "inicio"
    int last = 60; // the game's "fim"
    int numbersPerCard = 6; // k
    std::int64_t cards = 0;
    TeamMonthChoice teamMonth;
    // Drawn combinations (bet lines of past results) the cards must not hold: a card that holds
    // every number of one of them is never made. Empty: no restriction.
    std::vector<std::string> avoidDraws;
};

// Jogos Aleatórios Pré - Definidos.
struct PreDefinidosParams {
    int game = 0;
    std::string numbers; // the user's numbers, as typed
    int first = 0; // the game's board ("inicio".."fim"): typed numbers outside it are refused
    int last = 99;
    int numbersPerCard = 6;
    std::int64_t cards = 0;
    TeamMonthChoice teamMonth;
    // The final filling loop gives up after this long; the clock is replaceable for tests.
    std::chrono::milliseconds giveUpAfter { 60000 };
    std::function<std::chrono::steady_clock::time_point()> clock;
};

// Jogos Aleatórios Por Linha, the "&Gerar" step.
struct PorLinhaParams {
    int game = 0;
    std::vector<std::string> baseLines; // the base-line editor's lines
    int first = 0; // the game's board: the base lines may have been typed or edited
    int last = 99;
    int baseLineSize = 0; // "aleatorioslinha_qdedezcartao", named by the "Defina mais dezenas" text
    int cardsPerLine = 1; // "aleatorioslinha_qtdecartlinha"
    int numbersPerCard = 6; // "aleatorioslinha_quantidadedezenascartao"
    TeamMonthChoice teamMonth;
};

class RandomGames {
public:
    RandomGames() = delete;

    // Distinct random cards in random order. Refusals: "Limite Superado", "Quantidade de cartões".
    // A cancelled run keeps the distinct cards made so far. With drawn combinations to avoid, the
    // limit counts only the cards that hold none of them.
    static GenResult aleatorios(
        const AleatoriosParams& params, Progress& progress, Random& rng = Random::shared());

    // Distinct random subsets of the user's numbers in random order. Refusals: "Dezenas inválidas"
    // (a token that is no number of first..last, or a repeated number), "Dezenas não selecionadas", "Quantidade de cartões", "Quantidade incompleta", "Limite Superado". When the
    // last filling loop gives up, the result is Done with the "Insuficiência na quantidade
    // selecionada" notice and fewer lines than asked for.
    static GenResult preDefinidos(
        const PreDefinidosParams& params, Progress& progress, Random& rng = Random::shared());

    // The per-line page's base lines: `count` random draws of `size` numbers from first..last, sorted,
    // without duplicate check (the base-line button). Stops early on cancel.
    static GenResult baseLines(int first, int last, int size, std::int64_t count, Progress& progress,
        Random& rng = Random::shared());

    // Cards cut from the base lines, cardsPerLine from each in base-line order, no duplicate removal,
    // no shuffle. Refusals: "Definição de jogos de linha", "Dezenas inválidas", "Defina mais dezenas". A base line after the
    // first that has no more numbers than a card is skipped (it cannot give a random subset).
    static GenResult porLinha(
        const PorLinhaParams& params, Progress& progress, Random& rng = Random::shared());

    // "Auto Completar": every line with fewer tokens than numbersPerCard gets random numbers of
    // first..last it does not hold, and is normalised with sorting; longer lines stay as they are.
    // Blank lines stay blank; a special part after "|" is kept after the completed numbers.
    // Refusals: "Informe dezenas ou um jogo" when there is no line with text, "Dezenas inválidas"
    // naming the first line that holds a token outside first..last or a repeated number.
    static GenResult autoCompletar(const std::vector<std::string>& lines, int first, int last,
        int numbersPerCard, Random& rng = Random::shared());
};

} // namespace vtx
