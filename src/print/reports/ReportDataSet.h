#pragma once
// The rows a report template repeats: a named data set ("DataSetReport" for the results reports)
// with its column names and one list of values per row, read once and then rendered as often as
// needed (preview, printer, PDF).

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <string_view>

class QSqlQuery;

namespace vtx::print {

class ReportDataSet {
public:
    static const QString kResultsName; // "DataSetReport"

    explicit ReportDataSet(QString name = kResultsName);

    const QString& name() const { return m_name; }
    const QStringList& columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    const QVector<QVariant>& row(int index) const { return m_rows[index]; }
    // The value of a column of a row; an invalid QVariant for an unknown column (case-insensitive).
    QVariant value(int row, const QString& column) const;
    int columnIndex(const QString& column) const;

    void setColumns(QStringList columns);
    void addRow(QVector<QVariant> values);
    void clear();

    // Takes every remaining row of an executed query, with the query's column names.
    void fill(QSqlQuery& query);

    // Every row of a results table in contest order; with first <= last only the contests of that
    // range. The table must be one of the results catalogue (StoreError otherwise); statement
    // failures throw StoreError with the driver's message.
    static ReportDataSet readResults(
        QSqlDatabase db, std::string_view table, int first = 0, int last = -1, QString name = kResultsName);

private:
    QString m_name;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
};

} // namespace vtx::print
