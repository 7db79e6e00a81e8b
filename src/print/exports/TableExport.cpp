/*
 * Turns an ExportTable into a file whose format write picks from the extension: xlsx and xls
 * through libxlsxwriter, pdf through the report document, html as UTF-8 markup, csv as
 * semicolon-separated Windows-1252, and anything else as padded plain text. Every writer goes
 * through a temporary file (a QSaveFile, or a ".parcial" file renamed afterwards), so the target
 * is replaced only when writing has finished.
 */
#include "print/exports/TableExport.h"

#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "print/reports/ReportDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QRegularExpression>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <xlsxwriter.h>

#include <algorithm>

namespace vtx {

namespace {

QString htmlEscaped(const QString& s)
{
    return s.toHtmlEscaped();
}

// Every header, caption and cell is HTML-escaped; rows are written with as many cells as they
// hold, regardless of the column count.
QString htmlOf(const ExportTable& t)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>").arg(htmlEscaped(t.header));
    html += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>").arg(htmlEscaped(t.header));
    for (const ExportColumn& c : t.columns)
        html += QStringLiteral("<th>%1</th>").arg(htmlEscaped(c.caption));
    html += QStringLiteral("</tr>");
    for (const QStringList& row : t.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>%1</td>").arg(htmlEscaped(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

bool writeBytes(const QString& file, const QByteArray& bytes, QString* error)
{
    QSaveFile out(file);
    // QSaveFile replaces the target only on commit, and a short write is treated as failure before
    // commit is tried.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    return true;
}

QByteArray cp1252(const QString& s)
{
    // Goes through std::string as UTF-8 and converts to Windows-1252 bytes.
    const std::string bytes = utf8ToCp1252(s.toStdString());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool writeXlsx(const ExportTable& t, const QString& file, QString* error)
{
    // libxlsxwriter writes the whole file on close: write beside the target, then rename.
    const QString temp = file + QStringLiteral(".parcial");
    const QByteArray path = QFile::encodeName(temp);
    lxw_workbook* book = workbook_new(path.constData());
    if (!book) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_write_string(sheet, 0, 0, t.header.toUtf8().constData(), bold);
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        // Column widths get two characters of slack. Row 0 holds the title and row 1 the captions,
        // so data starts at row 2.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), t.columns[c].width + 2, nullptr);
        worksheet_write_string(sheet, 1, lxw_col_t(c), t.columns[c].caption.toUtf8().constData(), bold);
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (int c = 0; c < t.rows[r].size(); ++c) {
            bool isNumber = false;
            const double value = t.rows[r][c].toDouble(&isNumber);
            const lxw_row_t row = lxw_row_t(r + 2);
            // Cells that parse as a number become numeric unless they start with "0", so "12" is a
            // number while "05" stays text and keeps its zero.
            if (isNumber && !t.rows[r][c].startsWith(QLatin1Char('0')))
                worksheet_write_number(sheet, row, lxw_col_t(c), value, nullptr);
            else
                worksheet_write_string(sheet, row, lxw_col_t(c), t.rows[r][c].toUtf8().constData(), nullptr);
        }
    if (workbook_close(book) != LXW_NO_ERROR) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    // The old file is removed first because QFile::rename does not replace an existing target.
    QFile::remove(file);
    if (!QFile::rename(temp, file)) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    return true;
}

// The table as report pieces: the title and the column captions, then one piece per row with the
// same column widths, so pages break between rows and long lines wrap inside their cell.
print::ReportParts pdfParts(const ExportTable& t)
{
    print::ReportParts p;
    p.css = QStringLiteral("body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 9pt; }"
                           "h3 { font-size: 13pt; margin-top: 0px; margin-bottom: 6px; }"
                           "th { background-color: #DDDDDD; text-align: left; }"
                           "td { font-family: \"DejaVu Sans Mono\", monospace; }");
    // Columns get shares of 100% in proportion to their widths, each width and share at least 1.
    // For example, widths 7 and 70 give a total of 77, then 100*7/77 = 9% and 100*70/77 = 90% with
    // integer division.
    int total = 0;
    for (const ExportColumn& c : t.columns)
        total += std::max(1, c.width);
    QStringList widths;
    for (const ExportColumn& c : t.columns)
        widths << QString::number(std::max(1, 100 * std::max(1, c.width) / std::max(1, total))) + QLatin1Char('%');
    QString head = QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>")
                       .arg(htmlEscaped(t.header));
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        head += QStringLiteral("<th width=\"%1\">%2</th>").arg(widths[qsizetype(c)], htmlEscaped(t.columns[c].caption));
    p.prefix = head + QStringLiteral("</tr></table>");
    p.rows.reserve(qsizetype(t.rows.size()));
    for (const QStringList& row : t.rows) {
        QString html = QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-top: 1px solid #BBBBBB;\"><tr>");
        // Cells beyond the column count are dropped, as widths has one entry per column.
        for (int c = 0; c < row.size() && c < widths.size(); ++c)
            html += QStringLiteral("<td width=\"%1\">%2</td>").arg(widths[c], htmlEscaped(row[c]));
        p.rows.append(html + QStringLiteral("</tr></table>"));
    }
    return p;
}

bool writePdf(const ExportTable& t, const QString& file, QString* error)
{
    const print::ReportDocument doc(pdfParts(t), t.header);
    QString why;
    // Any reason from the report document is replaced by the generic message naming the file.
    if (!doc.writePdf(pathFromUtf8(file.toStdString()), &why)) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    return true;
}

} // namespace

ExportTable TableExport::bets(const QStringList& lines, const QString& header)
{
    ExportTable t;
    t.header = header;
    int longest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        t.rows.push_back({ QString::number(i + 1), lines[i] });
        longest = std::max(longest, int(lines[i].size()));
    }
    // Example: 120 lines give "120", which has 3 digits, so the jogo column stays at the minimum
    // of 7.
    const int digits = int(QString::number(lines.size()).size());
    t.columns = { { QStringLiteral("jogo"), QStringLiteral("Jogo"), std::max(7, digits) },
        { QStringLiteral("dezenas"), QStringLiteral("Dezenas"), std::min(70, std::max(4, longest)) } };
    return t;
}

QString TableExport::fileNameOf(const QString& displayName)
{
    QString out = displayName.normalized(QString::NormalizationForm_D);
    // NFD splits accented letters into a base letter plus a combining mark, and removing U+0300 to
    // U+036F keeps only the base: "Lotofácil Mania" becomes "lotofacil_mania".
    out.remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]")));
    return out.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

bool TableExport::write(const ExportTable& t, const QString& file, QString* error)
{
    // The extension is compared in lower case, so "REL.XLSX" also goes to the spreadsheet writer.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QStringLiteral("xlsx") || suffix == QStringLiteral("xls"))
        return writeXlsx(t, file, error);
    if (suffix == QStringLiteral("pdf"))
        return writePdf(t, file, error);
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"))
        return writeBytes(file, htmlOf(t).toUtf8(), error);
    QByteArray bytes;
    if (suffix == QStringLiteral("csv")) {
        QStringList captions;
        for (const ExportColumn& c : t.columns)
            captions << c.caption;
        // Each line ends in CR LF; cells are joined with ";" as they are.
        bytes += cp1252(captions.join(QLatin1Char(';'))) + "\r\n";
        for (const QStringList& row : t.rows)
            bytes += cp1252(row.join(QLatin1Char(';'))) + "\r\n";
    } else {
        bytes += cp1252(t.header) + "\r\n";
        for (const QStringList& row : t.rows) {
            QString line;
            // Each cell is padded to its column width plus one, so width 7 turns "1" into "1"
            // followed by seven blanks. Cells past the column count are dropped, and the joined
            // line is trimmed.
            for (int c = 0; c < row.size() && c < int(t.columns.size()); ++c)
                line += row[c].leftJustified(t.columns[std::size_t(c)].width + 1);
            bytes += cp1252(line.trimmed()) + "\r\n";
        }
    }
    return writeBytes(file, bytes, error);
}

} // namespace vtx
