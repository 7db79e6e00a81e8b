#pragma once
// The +Milionária closure. Of the chosen numbers, (card size - k) are fixed at random on every card
// and the rest vary: every k of them, with the fixed ones, make a card's numbers. "Fechamento
// Completo" pairs each with every pair of the chosen trevos; "Fechamento Parcial" with one pair (the
// chosen trevos when there are two, else two of them drawn at random). Cards read
// "01 02 03 04 05 06 | 1 2 ".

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
    int cardSize = 6; // numbers of a card (the game's "dezena")
};

class TMilionaria {
public:
    TMilionaria() = delete;

    // Cards of a closure: C(chosen + k - cardSize, k), times C(trevos, 2) for a complete closure of
    // three trevos or more.
    static std::int64_t cards(int chosenNumbers, int chosenTrevos, int k, bool randomTrevos, int cardSize = 6);

    // Refused with "Dezenas" (fewer than cardSize + 1 numbers) or "Trevos" (fewer than two trevos).
    // A stop keeps the cards made so far.
    static GenResult generate(const MilionariaParams& params, Progress& progress, Random& rng = Random::shared());
};

} // namespace vtx
