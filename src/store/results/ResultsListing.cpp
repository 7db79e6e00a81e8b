/*
 * Reads contest, date and numbers of one contest range of a results table as text, for exports.
 * The table name is checked against the catalogue before it is formatted into the SQL, and the
 * bounds are bound values. Rows are ordered by the contest cast to integer, so contest 10 comes
 * after 9.
 */
#include "store/results/ResultsListing.h"

#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vtx
{

std::vector<ContestLine> contestLines(QSqlDatabase db, std::string_view table, int first, int last)
{
    const ResultsTable* t = ResultsCatalog::find(table);
    if (!t)
        throw StoreError("Tabela de resultados desconhecida: " + std::string(table));
    // The table name comes from the catalogue; the range is bound.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT CONCURSO, DATA, DEZENAS FROM %1 WHERE CAST(CONCURSO AS INTEGER) BETWEEN ? AND ? "
                             "ORDER BY CAST(CONCURSO AS INTEGER)")
                  .arg(QString::fromUtf8(t->table.data(), qsizetype(t->table.size()))));
    q.addBindValue(first);
    q.addBindValue(last);
    if (!q.exec())
        throw StoreError(storeFailure(QStringLiteral("ler os resultados guardados"), q.lastError()));
    // A range with no stored contests, or with first greater than last, matches no row and gives
    // an empty list.
    std::vector<ContestLine> out;
    while (q.next())
        out.push_back({ q.value(0).toString().toStdString(), q.value(1).toString().toStdString(),
            q.value(2).toString().toStdString() });
    return out;
}

} // namespace vtx
