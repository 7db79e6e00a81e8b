/*
 * Holds a report's rows in memory as column names plus one QVariant vector per row. fill copies an
 * executed query into the set, and readResults builds the query for one table of the results
 * catalogue, optionally limited to a contest range, then fills a new set with it. Lookups by
 * column name are case-insensitive, and out-of-range requests get an invalid QVariant.
 */
#include "print/reports/ReportDataSet.h"

#include "store/db/StoreError.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vtx::print {

const QString ReportDataSet::kResultsName = QStringLiteral("DataSetReport");

ReportDataSet::ReportDataSet(QString name)
    : m_name(std::move(name))
{
}

// A linear search; with duplicate names the first column wins.
int ReportDataSet::columnIndex(const QString& column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ReportDataSet::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    if (c < 0 || row < 0 || row >= rowCount())
        return {};
    const auto& values = m_rows[row];
    // Rows are not checked against the column count, so a short row answers its missing columns
    // with an invalid value.
    return c < values.size() ? values[c] : QVariant();
}

void ReportDataSet::setColumns(QStringList columns)
{
    m_columns = std::move(columns);
}

void ReportDataSet::addRow(QVector<QVariant> values)
{
    m_rows.append(std::move(values));
}

void ReportDataSet::clear()
{
    m_columns.clear();
    m_rows.clear();
}

void ReportDataSet::fill(QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    QStringList cols;
    cols.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        cols.append(rec.fieldName(i));
    // Columns are replaced, but rows already held are kept; the new rows are appended after them.
    setColumns(cols);
    while (query.next()) {
        QVector<QVariant> values;
        values.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            values.append(query.value(i));
        m_rows.append(std::move(values));
    }
}

ReportDataSet ReportDataSet::readResults(
    QSqlDatabase db, std::string_view table, int first, int last, QString name)
{
    const ResultsTable* t = ResultsCatalog::find(table);
    if (!t)
        throw StoreError("not a results table: " + std::string(table));
    // The table name comes from the catalogue; the range is bound.
    QString sql = QStringLiteral("select * from %1")
                      .arg(QString::fromUtf8(t->table.data(), qsizetype(t->table.size())));
    // The defaults 0 and -1 read the whole table; first 10 and last 20 read contests 10 to 20
    // inclusive, compared as integers, so "9" falls below "10".
    const bool ranged = first <= last;
    if (ranged)
        sql += QStringLiteral(" where CAST(CONCURSO AS INTEGER) BETWEEN :first AND :last");
    sql += QStringLiteral(" ORDER BY CONCURSO ASC");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw StoreError(query.lastError().text().toStdString());
    if (ranged) {
        query.bindValue(QStringLiteral(":first"), first);
        query.bindValue(QStringLiteral(":last"), last);
    }
    if (!query.exec())
        throw StoreError(query.lastError().text().toStdString());
    ReportDataSet set(std::move(name));
    set.fill(query);
    return set;
}

} // namespace vtx::print
