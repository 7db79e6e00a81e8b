/*
 * Sorts filter kinds by the game data they read, and loads a game's card houses from the settings
 * file. A run can then skip loading houses or draws that no active filter asks for.
 */
#include "engine/filters/TFiltroUtils.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"

#include <string>

namespace vtx {

bool TFiltroUtils::FiltroDependenteCartao(int filtro)
{
    switch (filtro) {
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
        return true;
    default:
        return false;
    }
}

bool TFiltroUtils::UsaCasas(int filtro)
{
    return filtro == 5 || filtro == 6 || filtro == 12 || filtro == 13 || filtro == 15 || filtro == 16
        || filtro == 19 || filtro == 20;
}

bool TFiltroUtils::UsaSorteios(int filtro)
{
    return filtro == 7 || filtro == 17;
}

TFiltroCasasHV TFiltroUtils::CarregarCasas(int jogo, const TVTXINI& settings)
{
    TFiltroCasasHV casas;
    // The custom game and out-of-range types have no settings section. Each gets one empty house
    // of each kind, so callers receive one-element lists instead of empty ones.
    if (jogo < 0 || jogo >= kPersonalizado) {
        casas.CasasH.emplace_back();
        casas.CasasV.emplace_back();
        return casas;
    }
    const std::string section(gameName(jogo));
    // Both counts default to 0, so a section without them yields empty lists. Keys are numbered
    // from 1: ler_casah=3 reads ch1, ch2 and ch3, and a missing key reads as an empty string.
    const int nh = settings.ReadInteger(section, "ler_casah", 0);
    const int nv = settings.ReadInteger(section, "ler_casav", 0);
    for (int i = 1; i <= nh; ++i)
        casas.CasasH.push_back(settings.ReadString(section, "ch" + std::to_string(i), ""));
    for (int i = 1; i <= nv; ++i)
        casas.CasasV.push_back(settings.ReadString(section, "cv" + std::to_string(i), ""));
    return casas;
}

TFiltroCasasHV TFiltroUtils::CarregarCasas(int jogo)
{
    // Opens the settings file anew on each call.
    return CarregarCasas(jogo, TVTXINI(dataFile("config\\config.ini")));
}

} // namespace vtx
