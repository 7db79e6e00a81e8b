#include "print/reports/ReportDocument.h"

#include "core/settings/DataPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocumentFragment>

namespace vtx::print {

ReportDocument::ReportDocument(const QString& html, const QString& title)
    : m_title(title)
{
    m_parts.prefix = html;
}

ReportDocument::ReportDocument(
    const ReportTemplate& tpl, const ReportDataSet& data, const QMap<QString, QString>& variables)
    : m_parts(tpl.renderParts(data, variables))
{
    const auto it = variables.constFind(QStringLiteral("Titulo"));
    if (it != variables.constEnd())
        m_title = *it;
}

QString ReportDocument::html() const
{
    QString out;
    if (!m_parts.css.isEmpty())
        out += QStringLiteral("<html><head><style>") + m_parts.css + QStringLiteral("</style></head><body>");
    out += m_parts.prefix;
    for (const QString& row : m_parts.rows)
        out += row;
    out += m_parts.suffix;
    if (!m_parts.css.isEmpty())
        out += QStringLiteral("</body></html>");
    return out;
}

QString ReportDocument::plainText() const
{
    QStringList pieces;
    auto add = [&](const QString& html) {
        if (!html.trimmed().isEmpty())
            pieces.append(QTextDocumentFragment::fromHtml(html).toPlainText());
    };
    add(m_parts.prefix);
    for (const QString& row : m_parts.rows)
        add(row);
    add(m_parts.suffix);
    return pieces.join(QLatin1Char('\n'));
}

int ReportDocument::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const qreal pageWidth = device.width();
    const qreal pageHeight = device.height();

    QTextDocument doc;
    doc.setDefaultStyleSheet(m_parts.css);
    doc.setDocumentMargin(0);
    if (!m_title.isEmpty())
        doc.setMetaInformation(QTextDocument::DocumentTitle, m_title);

    int pages = 1;
    qreal y = 0;
    bool ok = true;
    auto place = [&](const QString& html) {
        if (!ok || html.trimmed().isEmpty())
            return;
        // The template's rules for "body" reach a piece only inside a body of its own.
        doc.setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
        // Laid out in the device's own units, so fonts keep their point sizes on any resolution.
        doc.documentLayout()->setPaintDevice(&device);
        doc.setTextWidth(pageWidth);
        const qreal height = doc.size().height();
        if (y > 0 && y + height > pageHeight) {
            if (!device.newPage()) {
                ok = false;
                return;
            }
            ++pages;
            y = 0;
        }
        painter.save();
        painter.translate(0, y);
        doc.drawContents(&painter, QRectF(0, 0, pageWidth, height));
        painter.restore();
        y += height;
    };
    place(m_parts.prefix);
    for (const QString& row : m_parts.rows)
        place(row);
    place(m_parts.suffix);
    painter.end();
    return ok ? pages : 0;
}

int ReportDocument::print(QPrinter& printer) const
{
    if (!m_title.isEmpty() && printer.docName().isEmpty())
        printer.setDocName(m_title);
    return paint(printer);
}

bool ReportDocument::writePdf(const std::filesystem::path& file, QString* error) const
{
    const QString name = QString::fromStdString(pathToUtf8(file));
    const QFileInfo info(name);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Cannot create folder \"%1\"").arg(info.absolutePath());
        return false;
    }
    // Written beside the target and renamed at the end, so a failed export never leaves half a PDF.
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    int pages = 0;
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(QString::fromUtf8(kAppTitle.data(), qsizetype(kAppTitle.size())));
        if (!m_title.isEmpty())
            writer.setTitle(m_title);
        pages = paint(writer);
    }
    if (pages == 0) {
        out.cancelWriting();
        if (error)
            *error = QStringLiteral("Cannot write the PDF \"%1\"").arg(name);
        return false;
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace vtx::print
