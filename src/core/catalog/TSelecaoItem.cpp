/*
 * Maps a selector's text to a game number and Dupla Sena draw by lower-casing the text and
 * matching it exactly against a fixed table. A match overwrites jogo, sorteio and nome of the
 * given selection; a miss returns it untouched.
 */
#include "core/catalog/TSelecaoItem.h"

#include "core/catalog/Games.h"
#include "core/text/TextCase.h"

#include <array>
#include <string>

namespace vtx
{

TJogoSelecionado TSelecaoItem::JogoSelecionado(std::string_view selectorText, TJogoSelecionado current)
{
    struct Code {
        std::string_view text;
        int jogo;
        int sorteio;
    };
    // The selectors may show +Milionária with its plus sign, with or without a blank.
    static constexpr std::array<Code, 13> codes = { {
        { "mega sena", kMegaSena, 0 },
        { "quina", kQuina, 0 },
        { "dupla sena", kDuplaSena, 0 },
        { "dupla sena 1", kDuplaSena, 1 },
        { "dupla sena 2", kDuplaSena, 2 },
        { "lotomania", kLotomania, 0 },
        { "lotofácil", kLotofacil, 0 },
        { "timemania", kTimemania, 0 },
        { "dia de sorte", kDiaDeSorte, 0 },
        { "super sete", kSuperSete, 0 },
        { "milionária", kMilionaria, 0 },
        { "+milionária", kMilionaria, 0 },
        { "+ milionária", kMilionaria, 0 },
    } };
    // Only whole-text equality counts after lowering, so added blanks or another spelling such as
    // "Mega-Sena" find no entry.
    const std::string lower = toLowerPt(selectorText);
    for (const auto& c : codes) {
        if (c.text == lower) {
            current.jogo = static_cast<std::uint8_t>(c.jogo);
            current.sorteio = static_cast<std::uint8_t>(c.sorteio);
            // nome keeps the caller's original casing, not the lowered key.
            current.nome = std::string(selectorText);
            return current;
        }
    }
    return current;
}

} // namespace vtx
