#pragma once
// Writes contest rows into the results tables. A row replaces the stored row of the same contest,
// so importing the same answers twice leaves the store unchanged.

#include "store/results/ContestRow.h"

#include <QSqlDatabase>
#include <vector>

namespace vtx
{

class ResultsWriter
{
public:
    // Inserts or replaces every row inside one transaction; on any failure nothing is written and
    // StoreError is thrown (also for a row whose table is not a results table). Returns the number
    // of rows written.
    static std::size_t upsert(QSqlDatabase& db, const std::vector<ContestRow>& rows);
};

} // namespace vtx
