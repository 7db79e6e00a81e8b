/*
 * Answers MIN, MAX and COUNT queries over the results table named by a game selector text or a
 * table name. Each method first resolves the name through the catalogue, so only catalogue names
 * are formatted into the SQL, and then goes through run, which insists on a result row. CONCURSO
 * is cast to INTEGER inside each aggregate, so contests compare as numbers and 10 ranks above 9.
 */
#include "store/results/ResultsLimits.h"

#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vtx
{

namespace
{

    QString nameOf(const ResultsTable& t)
    {
        return QString::fromUtf8(t.table.data(), t.table.size());
    }

    QSqlQuery run(QSqlDatabase& db, const QString& sql)
    {
        QSqlQuery q(db);
        // An aggregate without GROUP BY yields one row even on an empty table, so a missing row is
        // treated as a failure just like a failed exec. The query comes back positioned on that
        // row.
        if (!q.exec(sql) || !q.next())
            throw StoreError(storeFailure(QStringLiteral("ler os limites dos concursos guardados"), q.lastError()));
        return q;
    }

} // namespace

int ResultsLimits::ContestAggregate(QSqlDatabase db, std::string_view aggregate, std::string_view gameName)
{
    // The aggregate name is formatted into the statement rather than bound, so only these two
    // words are let through.
    if (aggregate != "MAX" && aggregate != "MIN")
        throw StoreError("Agregação não suportada: " + std::string(aggregate));
    const ResultsTable* t = ResultsCatalog::forGameName(gameName);
    if (!t)
        return 0;
    // An empty table gives NULL, read as 0.
    QSqlQuery q = run(db,
        QStringLiteral("SELECT %1(CAST(CONCURSO AS INTEGER)) as total FROM %2")
            .arg(QString::fromLatin1(aggregate.data(), aggregate.size()), nameOf(*t)));
    return q.value(0).toInt();
}

ContestBounds ResultsLimits::LowestHighest(QSqlDatabase db, std::string_view gameName)
{
    const ResultsTable* t = ResultsCatalog::forGameName(gameName);
    if (!t)
        return {};
    QSqlQuery q = run(db,
        QStringLiteral(
            "SELECT MIN(CAST(CONCURSO AS INTEGER)) as inicio , MAX(CAST(CONCURSO AS INTEGER)) as fim FROM %1")
            .arg(nameOf(*t)));
    // On an empty table MIN and MAX are NULL, which toInt reads as 0, giving { 0, 0 }.
    return { q.value(0).toInt(), q.value(1).toInt() };
}

int ResultsLimits::StoredDraws(QSqlDatabase db, std::string_view gameName)
{
    const ResultsTable* t = ResultsCatalog::forGameName(gameName);
    if (!t)
        return 0;
    return run(db, QStringLiteral("SELECT COUNT(*) AS TOTAL FROM %1").arg(nameOf(*t))).value(0).toInt();
}

// Unlike the selector-text methods, an unknown table throws instead of giving 0. COALESCE turns an
// empty table into 0 in SQL itself.
int ResultsLimits::NewestContest(QSqlDatabase db, std::string_view table)
{
    const ResultsTable* t = ResultsCatalog::find(table);
    if (!t)
        throw StoreError("Tabela de resultados desconhecida: " + std::string(table));
    return run(db,
        QStringLiteral("SELECT COALESCE(MAX(CAST(CONCURSO AS INTEGER)),0) as total FROM %1").arg(nameOf(*t)))
        .value(0)
        .toInt();
}

} // namespace vtx
