/*
 * Maps a search-mode text, either a bare operator or the page's label, to its mode number for
 * passaModo.
 */
#include "engine/checking/CheckingRules.h"

#include "core/betline/BetLine.h"

#include <array>
#include <utility>

namespace vtx::checking {

std::optional<int> modoDeTexto(std::string_view texto)
{
    static constexpr std::array<std::pair<std::string_view, int>, 12> kModos { {
        { "=", kIgual },
        { "<", kMenor },
        { ">", kMaior },
        { "<=", kMenorIgual },
        { "=<", kMenorIgual },
        { ">=", kMaiorIgual },
        { "=>", kMaiorIgual },
        { "Igual (=)", kIgual },
        { "Menor que (<)", kMenor },
        { "Maior que (>)", kMaior },
        { "Menor igual (=<)", kMenorIgual },
        { "Maior igual (=>)", kMaiorIgual },
    } };
    // After trimBlanks the match is exact and case-sensitive, so "igual (=)" gives nullopt, while
    // both "<=" and "=<" give kMenorIgual.
    texto = trimBlanks(texto);
    for (const auto& [t, m] : kModos)
        if (t == texto)
            return m;
    return std::nullopt;
}

} // namespace vtx::checking
