/*
 * Holds the fixed list of results tables, each with its game, tier suffixes and extra column, and
 * derives lookups by table name, by game and by selector text, plus each table's column list.
 * Every lookup goes through find, a linear search over a function-local static list, so a returned
 * pointer stays valid for the life of the program. The order that columns produces is the one the
 * writer's insert statement binds against.
 */
#include "store/results/ResultsCatalog.h"

#include "core/catalog/Games.h"

#include <algorithm>

namespace vtx
{

const std::vector<ResultsTable>& ResultsCatalog::tables()
{
    // Built once, on the first call. The two Dupla Sena tables share one game number, so forGame
    // reaches them by name through gameTable and not through this list's game field.
    static const std::vector<ResultsTable> all = {
        { "mega_sena", kMegaSena, { 6, 5, 4 }, "" },
        { "dupla_sena_01", kDuplaSena, { 6, 5, 4, 3 }, "" },
        { "dupla_sena_02", kDuplaSena, { 6, 5, 4, 3 }, "" },
        { "lotofacil", kLotofacil, { 6, 5, 4, 3, 2 }, "" },
        { "lotomania", kLotomania, { 6, 5, 4, 3, 2, 1, 0 }, "" },
        { "quina", kQuina, { 6, 5, 4, 3 }, "" },
        { "timemania", kTimemania, { 6, 5, 4, 3, 2, 0 }, "TIME_CORACAO" },
        { "dia_sorte", kDiaDeSorte, { 6, 5, 4, 3, 0 }, "MES" },
        { "super_sete", kSuperSete, { 6, 5, 4, 3, 2 }, "" },
        { "milionaria", kMilionaria, { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }, "TREVO" },
    };
    return all;
}

const ResultsTable* ResultsCatalog::find(std::string_view table)
{
    const auto& all = tables();
    const auto it
        = std::find_if(all.begin(), all.end(), [&](const ResultsTable& t) { return t.table == table; });
    return it == all.end() ? nullptr : &*it;
}

const ResultsTable* ResultsCatalog::forGame(int game, int draw)
{
    return find(gameTable(game, draw));
}

const ResultsTable* ResultsCatalog::forGameName(std::string_view name)
{
    return find(tableOfGameName(name));
}

std::vector<std::string> ResultsCatalog::columns(std::string_view table)
{
    const ResultsTable* t = find(table);
    if (!t)
        return {};
    // The schema order is fixed, then optional extra, QTDE per slot, PREM per slot, ACUMULADO. For
    // timemania that is 3 + 1 + 6 + 6 + 1 = 17 columns.
    std::vector<std::string> cols { "CONCURSO", "DATA", "DEZENAS" };
    if (!t->extraColumn.empty())
        cols.emplace_back(t->extraColumn);
    for (int s : t->slots)
        cols.push_back("QTDE_" + std::to_string(s));
    for (int s : t->slots)
        cols.push_back("PREM_" + std::to_string(s));
    cols.emplace_back("ACUMULADO");
    return cols;
}

// Rebuilds the column list on every call; an unknown table gives an empty list and so false.
bool ResultsCatalog::hasColumn(std::string_view table, std::string_view column)
{
    const auto cols = columns(table);
    return std::find(cols.begin(), cols.end(), column) != cols.end();
}

} // namespace vtx
