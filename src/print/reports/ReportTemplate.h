#pragma once
// A report template: an HTML text with a few tags that the renderer fills.
//
//   {{name}}                 a variable, or inside a row block a column of the row (HTML-escaped)
//   {{name|moeda}}           a number as money, "R$ 1.234,50"
//   {{name|numero}}          a number with two decimals, "1.234,50"
//   {{name|inteiro}}         a whole number without grouping, "2650"
//   {{#DataSetReport}} ... {{/DataSetReport}}
//                            repeated once per row of the data set of that name
//   {{^DataSetReport}} ... {{/DataSetReport}}
//                            shown only when the data set holds no rows
//
// Row values win over variables of the same name; unknown names render as nothing. The renderer
// always knows the variables "Registros" (the row count of the data set).

#include "print/reports/ReportDataSet.h"

#include <QMap>
#include <QString>
#include <filesystem>

namespace vtx::print {

// A rendered report cut where the printer may break pages: the body before the row block, each
// row's block, and the body after it. Laying out many small pieces keeps long reports fast.
struct ReportParts {
    QString css; // the template's <style> rules, shared by every piece
    QString prefix;
    QStringList rows;
    QString suffix;
};

class ReportTemplate {
public:
    ReportTemplate() = default;
    explicit ReportTemplate(QString text)
        : m_text(std::move(text))
    {
    }

    // Reads a template file (UTF-8, or Windows-1252 when it is not valid UTF-8). Throws
    // std::runtime_error naming the file when it cannot be read.
    static ReportTemplate load(const std::filesystem::path& file);

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The HTML of the report. A block that names no data set of the call renders as empty; an
    // unterminated block throws std::runtime_error.
    QString render(const ReportDataSet& data, const QMap<QString, QString>& variables = {}) const;
    // The same report in pieces. Only the <body> (the whole text when there is none) is cut; a
    // template without a row block gives everything as the prefix.
    ReportParts renderParts(const ReportDataSet& data, const QMap<QString, QString>& variables = {}) const;

private:
    QString m_text;
};

} // namespace vtx::print
