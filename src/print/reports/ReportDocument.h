#pragma once
// A rendered report laid out on pages for the preview, a printer or a PDF file. Every output paints
// the same pieces the same way, so the preview shows what prints.
//
// Pages are filled piece by piece (the part before the rows, one piece per row, the part after
// them); a piece never splits across pages unless it is taller than a page. Reports whose rows are
// plain tables are drawn straight by TablePages (column titles on every page, page numbers);
// the rest goes through Qt's rich-text engine in blocks of rows.

#include "print/reports/ReportDataSet.h"
#include "print/reports/ReportTemplate.h"

#include <QString>
#include <QTextDocument>
#include <filesystem>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace vtx::print {

class TablePages;

class ReportDocument {
public:
    explicit ReportDocument(const QString& html, const QString& title = {});
    // Pieces built by the caller (receipts, exported tables): pages break only between them.
    ReportDocument(ReportParts parts, const QString& title);
    // Renders the template with the data set (see ReportTemplate). The variable "Titulo", when
    // given, names the document.
    ReportDocument(
        const ReportTemplate& tpl, const ReportDataSet& data, const QMap<QString, QString>& variables = {});

    // The whole report as one HTML text.
    QString html() const;
    const ReportParts& parts() const { return m_parts; }
    // The text a reader sees, piece after piece.
    QString plainText() const;
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // The report as table pages, or null when its rows are no plain tables. Built once; the
    // preview lays it out and paints only the pages in sight.
    std::shared_ptr<TablePages> tablePages() const;

    // Paints every page on the device; the number of pages, 0 when the device cannot be painted.
    int paint(QPagedPaintDevice& device) const;
    int print(QPrinter& printer) const;
    // Writes an A4 PDF; false with a reason in `error` when the file cannot be written. The file
    // is replaced only when the whole PDF was written.
    bool writePdf(const std::filesystem::path& file, QString* error = nullptr) const;

private:
    int paintRichText(QPagedPaintDevice& device) const;

    ReportParts m_parts;
    QString m_title;
    mutable std::shared_ptr<TablePages> m_tablePages;
    mutable bool m_tablePagesTried = false;
};

} // namespace vtx::print
