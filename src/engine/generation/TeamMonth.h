#pragma once
// The club (Timemania) or lucky month (Dia de Sorte) that generators append to their cards, and the
// "Gerar Time / Mês" command that writes it anew on every line of an editor.

#include "core/random/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class Progress;

// The toolbar box of the page's game: its entries ("Aleatório" first, then the clubs or months, as
// teamMonthEntries() builds them) and the chosen index (0 = "Aleatório": a new draw per card).
struct TeamMonthChoice {
    std::vector<std::string> entries;
    int index = 0;

    bool usable() const { return entries.size() > 1; }
};

class TeamMonth {
public:
    TeamMonth() = delete;

    // True for Timemania (5) and Dia de Sorte (6), the games whose bets carry a club or a month.
    static bool appliesTo(int game);

    // The card with " | " and the name; a card that already ends in a blank (the random
    // generators' form) gets "| " and the name, so there is one blank before the bar either way.
    static std::string withName(std::string_view card, std::string_view name);

    // For Timemania and Dia de Sorte with a usable choice: every card gets its own pick (upper case,
    // drawn anew per card when the index is 0). Other games and empty choices leave the cards alone.
    // Tests the cancel flag of `progress` per card when given; returns false when it stopped early
    // (the cards done so far keep their names).
    static bool appendTo(std::vector<std::string>& cards, int game, const TeamMonthChoice& choice,
        Random& rng, Progress* progress = nullptr);

    // "Gerar Time / Mês": each line becomes its trimmed numbers part (before the first "|") followed by
    // " | " and a new pick; an existing club or month is replaced, a line without "|" gains one.
    // Blank lines stay blank (they carry no bet).
    static std::vector<std::string> regenerate(
        const std::vector<std::string>& lines, const TeamMonthChoice& choice, Random& rng);
};

} // namespace vtx
