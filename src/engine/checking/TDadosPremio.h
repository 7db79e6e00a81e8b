#pragma once
// The money side of a check or simulation, gathered before it starts: the estimated prize of each
// tier (from the results store), the bet prices and the month/team prize of the settings.

#include "core/betline/TRateio.h"

#include <filesystem>
#include <map>

namespace vtx {

class TInfoJogo;

struct TDadosPremio {
    TTabelaPremios tabela {}; // estimated prize by tier code
    std::map<int, double> precos; // numbers in the line -> price of the line
    int premInicio = 0;
    int premFim = 0;
    double premiacaoMes = 0; // "Mês de Sorte" prize (Dia de Sorte)
    double premiacaoTime = 0; // "Time do Coração" prize (Timemania)

    // Price of a line with n numbers; 0 outside the game's range.
    double preco(int numeros) const
    {
        const auto it = precos.find(numeros);
        return it == precos.end() ? 0.0 : it->second;
    }

    // Prices and tier range of a loaded game, the month and team prizes of the same settings file,
    // and the given prize table.
    // `settings` is the file the game was loaded from (empty: the installed one).
    static TDadosPremio deJogo(
        const TInfoJogo& info, const TTabelaPremios& tabela, const std::filesystem::path& settings = {});
};

} // namespace vtx
