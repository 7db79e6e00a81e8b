#pragma once
// The games of the results web service, in the service's own order, with the key each one has in
// the service's paths and the catalogue game it stands for.

#include "core/catalog/Games.h"

#include <array>
#include <string_view>

namespace vtx {

enum class TLoterias : int {
    lMegaSena,
    lQuina,
    lDuplaSena,
    lLotofacil,
    lLotomania,
    lTimemania,
    lDiaSorte,
    lSuperSete,
    lMilionaria,
};

inline constexpr std::array<TLoterias, 9> kTodasLoterias = { TLoterias::lMegaSena, TLoterias::lQuina,
    TLoterias::lDuplaSena, TLoterias::lLotofacil, TLoterias::lLotomania, TLoterias::lTimemania,
    TLoterias::lDiaSorte, TLoterias::lSuperSete, TLoterias::lMilionaria };

// The enumeration name in lower case without the leading "l": "megasena", "diasorte", ...
constexpr int catalogueGame(TLoterias game)
{
    constexpr std::array<int, 9> games = { kMegaSena, kQuina, kDuplaSena, kLotofacil, kLotomania, kTimemania,
        kDiaDeSorte, kSuperSete, kMilionaria };
    return games[static_cast<std::size_t>(game)];
}

// The game's key in the paths and answers of the results web service.
inline std::string_view serviceKey(TLoterias game)
{
    return gameApiKey(catalogueGame(game));
}

} // namespace vtx
