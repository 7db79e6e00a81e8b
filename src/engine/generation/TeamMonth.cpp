/*
 * Adds a club or month name to bet cards for the two games that carry one, and rewrites the name
 * on existing editor lines. appendTo checks the game and the choice, then joins each card and name
 * through withName. It draws one name for all cards when the index names a fixed entry, and one
 * per card otherwise. regenerate builds its " | " suffix itself from the trimmed numbers part and
 * does not check the game.
 */
#include "engine/generation/TeamMonth.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/progress/Progress.h"

namespace vtx {

bool TeamMonth::appliesTo(int game)
{
    return game == kTimemania || game == kDiaDeSorte;
}

std::string TeamMonth::withName(std::string_view card, std::string_view name)
{
    std::string out;
    out.reserve(card.size() + name.size() + 3);
    out.append(card);
    // Worked cases: "01 02 " gives "01 02 | X", "01 02" gives "01 02 | X", and an empty card gives
    // " | X".
    out.append(!card.empty() && card.back() == ' ' ? "| " : " | ");
    out.append(name);
    return out;
}

bool TeamMonth::appendTo(
    std::vector<std::string>& cards, int game, const TeamMonthChoice& choice, Random& rng, Progress* progress)
{
    if (!appliesTo(game) || !choice.usable())
        return true;
    // A fixed choice is the same text for every card: pick it once.
    const bool fixed = choice.index >= 1;
    // A fixed index costs one draw before the loop, so `rng` advances once instead of once per
    // card.
    const std::string fixedName = fixed ? pickTeamOrMonth(choice.entries, choice.index, rng) : std::string();
    for (auto& card : cards) {
        // Checked before each card, so on a stop the cards already named keep their names and the
        // rest stay untouched.
        if (progress && progress->cancelled())
            return false;
        card = withName(card, fixed ? fixedName : pickTeamOrMonth(choice.entries, choice.index, rng));
    }
    return true;
}

std::vector<std::string> TeamMonth::regenerate(
    const std::vector<std::string>& lines, const TeamMonthChoice& choice, Random& rng)
{
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        // An unusable choice copies every line unchanged.
        if (trimBlanks(line).empty() || !choice.usable()) {
            out.push_back(line);
            continue;
        }
        // "01 02 | OLD" becomes "01 02 | NEW". Without a bar, the whole trimmed line is the
        // numbers part.
        const auto bar = line.find('|');
        const std::string_view numbers
            = trimBlanks(std::string_view(line).substr(0, bar == std::string::npos ? line.size() : bar));
        out.push_back(std::string(numbers) + " | " + pickTeamOrMonth(choice.entries, choice.index, rng));
    }
    return out;
}

} // namespace vtx
