#pragma once
// Card data of the filters: which kinds need a real game's card or results, and the card houses of
// a game from the settings file.

#include "core/betline/TFiltroCasasHV.h"

#include <filesystem>

namespace vtx {

class TVTXINI;

class TFiltroUtils {
public:
    TFiltroUtils() = delete;

    // True for the kinds that need the betting card or stored draws: 5, 6, 7, 12 to 17, 19, 20.
    static bool FiltroDependenteCartao(int filtro);
    // The kinds that read the card houses, and those that read the stored draws: a run loads
    // either only for an active filter that needs it.
    static bool UsaCasas(int filtro);
    static bool UsaSorteios(int filtro);

    // The houses of a game type (0..8) from its settings section ("ler_casah"/"ler_casav" and
    // "ch1".., "cv1"..); the custom game (and unknown types) get one empty house of each kind.
    static TFiltroCasasHV CarregarCasas(int jogo, const TVTXINI& settings);
    // The same from the installed "config\config.ini" of the data root.
    static TFiltroCasasHV CarregarCasas(int jogo);
};

} // namespace vtx
