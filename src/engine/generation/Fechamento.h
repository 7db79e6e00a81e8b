#pragma once
// The Fechamentos closure: of the chosen numbers, (card size - k) are fixed at random for the whole
// run and every k of the others, with the fixed ones, make a card. With k at the card size it is the
// full closure (every card of that size from the chosen numbers).

#include "core/random/Random.h"
#include "engine/generation/GenResult.h"
#include "engine/generation/TeamMonth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

class Progress;

struct FechamentoParams {
    int game = 0;
    std::vector<std::string> chosen; // cell captions, in the order they were chosen
    // Numbers the player fixed (each among `chosen`): they are on every card, and only the rest of
    // the (card size - k) fixed numbers are drawn at random.
    std::vector<std::string> fixed;
    int k = 6; // numbers that vary per card
    int cardSize = 6; // the game's "dezena"
    TeamMonthChoice teamMonth; // Timemania and Dia de Sorte: " | " and a club or month per card
};

struct FechamentoCounts {
    std::int64_t combinacoes = 0; // C(chosen, cardSize)
    std::int64_t cartoes = 0; // C(chosen - (cardSize - k), k)
};

class Fechamento {
public:
    Fechamento() = delete;

    // Both 0 unless more numbers than the card size are chosen.
    static FechamentoCounts counts(int chosen, int k, int cardSize);

    // Refused with "Fechamento" when too few numbers are chosen, with "Dezenas fixas" when the player
    // fixed more numbers than a card fixes (card size - k). A stop keeps the cards made so far.
    static GenResult generate(const FechamentoParams& params, Progress& progress, Random& rng = Random::shared());
};

} // namespace vtx
