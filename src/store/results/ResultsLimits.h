#pragma once
// Counts and contest limits of the results tables, given a game selector text ("Dupla Sena" is the
// first draw). Names without a table give 0; failures of the statement throw StoreError.

#include <QSqlDatabase>
#include <string_view>

namespace vtx
{

struct ContestBounds {
    int inicio = 0; // lowest stored contest
    int fim = 0; // highest stored contest
};

class ResultsLimits
{
public:
    // aggregate is "MAX" or "MIN" (any other name is refused with StoreError).
    static int ContestAggregate(QSqlDatabase db, std::string_view aggregate, std::string_view gameName);
    // Both 0 when the table is empty or the name has no table.
    static ContestBounds LowestHighest(QSqlDatabase db, std::string_view gameName);
    // The number of stored draws of the game of a selector text.
    static int StoredDraws(QSqlDatabase db, std::string_view gameName);
    // The newest stored contest of a results table, 0 when empty; unknown tables are refused.
    static int NewestContest(QSqlDatabase db, std::string_view table);
};

} // namespace vtx
