#pragma once
// The fixed shape of the results tables. Table and column names that reach an SQL text come from
// here (or from the game catalogue) and nowhere else.

#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

struct ResultsTable {
    std::string_view table;
    int game; // catalogue game number
    std::vector<int> slots; // QTDE_n / PREM_n suffixes, best tier first
    std::string_view extraColumn; // TIME_CORACAO, MES, TREVO or empty
};

class ResultsCatalog
{
public:
    static const std::vector<ResultsTable>& tables();
    // Null for a name that is not a results table.
    static const ResultsTable* find(std::string_view table);
    // The table of a game and Dupla Sena draw (2: second draw); null for the custom game.
    static const ResultsTable* forGame(int game, int draw);
    // The table of a game selector text ("Dupla Sena" is the first draw); null when it has none.
    static const ResultsTable* forGameName(std::string_view name);

    // Every column of a table in schema order; empty for an unknown table.
    static std::vector<std::string> columns(std::string_view table);
    static bool hasColumn(std::string_view table, std::string_view column);
};

} // namespace vtx
