/*
 * Writes contest rows in one transaction. For each table it prepares an INSERT OR REPLACE whose
 * column list comes from ResultsCatalog::columns, and binds each row in that same order. Every
 * row's table is checked before the transaction opens, so an unknown table throws without touching
 * the store. Any failure inside the loop rolls back and rethrows, and a failed commit also rolls
 * back.
 */
#include "store/results/ResultsWriter.h"

#include "store/db/StoreError.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <map>
#include <memory>

namespace vtx
{

namespace
{

    // Placeholders are positional, one per catalogue column, so bindRow must bind in exactly this
    // order. For mega_sena that is 3 + 3 QTDE + 3 PREM + ACUMULADO = 10 marks.
    QString insertStatement(const ResultsTable& t)
    {
        QStringList cols;
        for (const std::string& c : ResultsCatalog::columns(t.table))
            cols << QString::fromStdString(c);
        QStringList marks;
        for (qsizetype i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
            .arg(QString::fromUtf8(t.table.data(), t.table.size()), cols.join(QStringLiteral(", ")),
                marks.join(QStringLiteral(", ")));
    }

    // Mirrors the columns() order. The extra text is bound only when the table has an extra
    // column, and the slot number indexes qtde and prem directly, so Lotomania's slot 0 reads
    // index 0.
    void bindRow(QSqlQuery& q, const ResultsTable& t, const ContestRow& r)
    {
        int i = 0;
        q.bindValue(i++, r.concurso);
        q.bindValue(i++, QString::fromStdString(r.data));
        q.bindValue(i++, QString::fromStdString(r.dezenas));
        if (!t.extraColumn.empty())
            q.bindValue(i++, QString::fromStdString(r.extra));
        for (int s : t.slots)
            q.bindValue(i++, static_cast<qlonglong>(r.qtde[s]));
        for (int s : t.slots)
            q.bindValue(i++, r.prem[s]);
        q.bindValue(i++, r.acumulado);
    }

    // Joins the context sentence with the driver's error text.
    [[noreturn]] void fail(const QString& what, const QSqlError& err)
    {
        throw StoreError(QStringLiteral("%1: %2").arg(what, err.text()).toStdString());
    }

} // namespace

std::size_t ResultsWriter::upsert(QSqlDatabase& db, const std::vector<ContestRow>& rows)
{
    if (rows.empty())
        return 0;
    // Checked up front, before any transaction, so the find dereferenced inside the loop is known
    // to succeed.
    for (const ContestRow& r : rows)
        if (!ResultsCatalog::find(r.table))
            throw StoreError("Tabela de resultados desconhecida: " + r.table);

    if (!db.transaction())
        fail(QStringLiteral("Não foi possível iniciar a transação"), db.lastError());
    try {
        // One prepared statement per table, reused for all its rows.
        std::map<std::string, std::unique_ptr<QSqlQuery>> prepared;
        for (const ContestRow& r : rows) {
            const ResultsTable& t = *ResultsCatalog::find(r.table);
            // operator[] creates an empty pointer the first time a table is seen, and the
            // statement is prepared only then.
            auto& q = prepared[r.table];
            if (!q) {
                q = std::make_unique<QSqlQuery>(db);
                if (!q->prepare(insertStatement(t)))
                    fail(QStringLiteral("Falha ao preparar a gravação em %1")
                             .arg(QString::fromStdString(r.table)),
                        q->lastError());
            }
            bindRow(*q, t, r);
            if (!q->exec())
                fail(QStringLiteral("Falha ao gravar o concurso %1 em %2")
                         .arg(r.concurso)
                         .arg(QString::fromStdString(r.table)),
                    q->lastError());
        }
    } catch (...) {
        // This also catches the StoreError thrown by fail. The prepared queries are already
        // destroyed when the try block is left, before rollback runs.
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError err = db.lastError();
        db.rollback();
        fail(QStringLiteral("Falha ao confirmar a transação"), err);
    }
    // Counts the rows given, not the rows changed; a replaced row counts as written.
    return rows.size();
}

} // namespace vtx
