#pragma once
// The +Milionária closure. Of the chosen numbers, (card size - k) are fixed at random on every card
// and the rest vary: every k of them, with the fixed ones, make a card's numbers. "Fechamento
// Completo" pairs each with every set of `trevosPerCard` of the chosen trevos; "Fechamento Parcial"
// with one set (the chosen trevos when there are just enough, else that many of them drawn at
// random). Cards read "01 02 03 04 05 06 | 1 2 ". A card of more than 6 numbers or more than 2
// trevos is a multiple bet.

#include "core/random/Random.h"
#include "engine/generation/GenResult.h"

#include <cstdint>
#include <string>

namespace vtx {

class Progress;

struct MilionariaParams {
    std::string numbers; // chosen numbers, two-digit, blank-separated, in board order
    std::string trevos; // chosen trevos, single digits, blank-separated
    bool randomTrevos = false; // "Fechamento Parcial"
    int k = 6; // numbers that vary per card
    int cardSize = 6; // numbers of a card: 6 (the game's "dezena") to 12
    int trevosPerCard = 2; // trevos of a card: 2 to 6
};

class TMilionaria {
public:
    TMilionaria() = delete;

    // Cards of a closure: C(chosen + k - cardSize, k), times C(trevos, trevosPerCard) for a complete
    // closure with more trevos than a card takes.
    static std::int64_t cards(
        int chosenNumbers, int chosenTrevos, int k, bool randomTrevos, int cardSize = 6, int trevosPerCard = 2);

    // Refused with "Dezenas" (fewer than cardSize + 1 numbers) or "Trevos" (fewer trevos than a card
    // takes).
    // A stop keeps the cards made so far.
    static GenResult generate(const MilionariaParams& params, Progress& progress, Random& rng = Random::shared());
};

} // namespace vtx
