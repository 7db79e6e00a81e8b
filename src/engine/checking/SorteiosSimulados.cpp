/*
 * Builds simulated draw strings by drawing numbers from a typed pool with the given generator, one
 * string per draw. It adds trevos for +Milionária and a month or team for Dia de Sorte and
 * Timemania.
 */
#include "engine/checking/SorteiosSimulados.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"

#include <stdexcept>

namespace vtx {

namespace {

std::string pick(std::string_view pool, int k, Random& rng)
{
    return std::string(trimBlanks(randomSubset(pool, k, true, rng)));
}

} // namespace

std::vector<std::string> sorteiosSimulados(int jogo, const std::string& pool, int dezenas, int quantidade,
    Random& rng, const std::vector<std::string>& listaTimeMes, int escolhido)
{
    std::vector<std::string> out;
    if (quantidade <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(quantidade));
    // +Milionária ignores `dezenas`: every draw takes 6 numbers from the part before the first "|"
    // and 2 trevos from the part after it.
    if (jogo == kMilionaria) {
        const std::size_t bar = pool.find('|');
        if (bar == std::string::npos)
            throw std::out_of_range("+Milionária: informe as dezenas e os trevos separados por \"|\"");
        const std::string numeros(trimBlanks(std::string_view(pool).substr(0, bar)));
        const std::string trevos(trimBlanks(std::string_view(pool).substr(bar + 1)));
        for (int i = 0; i < quantidade; ++i)
            out.push_back(pick(numeros, 6, rng) + " | " + pick(trevos, 2, rng));
        return out;
    }
    // The month or team is added only when the list has more than one entry, and this is decided
    // once for all draws.
    const bool timeMes = (jogo == kDiaDeSorte || jogo == kTimemania) && listaTimeMes.size() > 1;
    const std::string numeros(trimBlanks(pool));
    for (int i = 0; i < quantidade; ++i) {
        std::string s = pick(numeros, dezenas, rng);
        if (timeMes)
            s += " | " + pickTeamOrMonth(listaTimeMes, escolhido, rng);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace vtx
