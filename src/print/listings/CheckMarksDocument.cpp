/*
 * Builds an HTML listing of the bet lines that reach a minimum number of hits against the drawn
 * numbers, then paints it on A4 pages with a fixed header and footer. montar does the matching and
 * keeps the HTML, the title and the count of marked lines. paint lays the HTML out in a
 * QTextDocument sized to the body area and draws it one page slice at a time. writePdf hands paint
 * to writePdfFile.
 */
#include "print/listings/CheckMarksDocument.h"
#include "print/common/PdfFile.h"

#include "core/betline/BetLine.h"
#include "core/progress/Progress.h"
#include "core/settings/DataPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <set>

namespace vtx {

namespace {

QString esc(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped();
}

QFont textFont(double points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

} // namespace

std::optional<CheckMarksDocument> CheckMarksDocument::montar(const CheckMarksInput& in, Progress* progress)
{
    CheckMarksDocument doc;
    doc.m_title = QString::fromStdString(in.titulo);
    const int width = int(std::to_string(in.linhas.size()).size());

    QString html = QStringLiteral(
        "<html><body style=\"font-size:10pt; white-space:pre-wrap\">"
        "<p align=\"center\" style=\"font-size:20pt; color:#ff0000\"><b><i>%1</i></b></p><br>"
        "<p><b>Dezenas Sorteadas: </b><i>%2</i><br><b>Qtde Jogos: </b>%3<br><br>")
                       .arg(esc(in.titulo), esc(in.sorteadas), QString::number(in.linhas.size()));
    // Whole tokens only: a single-digit trevo "1" is not a hit because "10" was drawn.
    std::vector<std::string> drawnTokens;
    splitText(trimBlanks(in.sorteadas), " ", drawnTokens);
    const std::set<std::string> drawn(drawnTokens.begin(), drawnTokens.end());

    if (progress) {
        // Progress counts one step per line; cancellation is checked before each line and again
        // after the loop.
        progress->reset();
        progress->begin(std::int64_t(in.linhas.size()));
    }
    for (std::size_t i = 0; i < in.linhas.size(); ++i) {
        if (progress && progress->cancelled())
            return std::nullopt;
        std::vector<std::string> tokens;
        splitText(trimBlanks(in.linhas[i]), " ", tokens);
        int hits = 0;
        for (const auto& t : tokens)
            hits += int(!t.empty() && drawn.count(t) > 0);
        if (hits >= in.minimo) {
            ++doc.m_marked;
            html += QStringLiteral("<b>» Cartão:%1  -  </b>")
                        .arg(QString::fromStdString(zeroPad(std::to_string(i + 1), width)));
            for (const auto& t : tokens) {
                if (t.empty())
                    continue;
                html += drawn.count(t) > 0
                    ? QStringLiteral("<span style=\"color:#ff0000\">%1 </span>").arg(esc(t))
                    : esc(t) + QLatin1Char(' ');
            }
            html += QStringLiteral("<span style=\"color:#0000ff\"> -  Ponto(s): %1</span><br>").arg(hits);
        }
        if (progress)
            progress->step(std::int64_t(i + 1));
    }
    if (progress && progress->cancelled())
        return std::nullopt;
    // With nothing marked, the document still gets a message, so the PDF is never empty.
    if (doc.m_marked == 0)
        html += QStringLiteral("<i>Não houve cartões com o critério definido</i>");
    html += QStringLiteral("</p></body></html>");
    doc.m_html = html;
    return doc;
}

std::filesystem::path CheckMarksDocument::arquivoPdf(const std::filesystem::path& txt)
{
    std::filesystem::path out = txt;
    out.replace_extension(".pdf");
    return out;
}

int CheckMarksDocument::paint(QPagedPaintDevice& device) const
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&device))
        return 0;
    QRectF page(device.pageLayout().paintRectPixels(device.logicalDpiX()));
    // The paint rect is moved to the origin because painter coordinates start at the top-left of
    // the printable area.
    page.moveTo(0, 0);
    const double line = QFontMetricsF(textFont(10), &device).lineSpacing();
    const double headerHeight = line * 3.4;
    const double footerHeight = line * 1.8;
    const QRectF body(
        page.left(), page.top() + headerHeight, page.width(), page.height() - headerHeight - footerHeight);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(textFont(10));
    text.setHtml(m_html);
    // Sizing the text document to the body makes pageCount split the HTML into body-high pages; at
    // least one page is drawn even for empty text.
    text.setPageSize(body.size());
    const int pages = std::max(1, text.pageCount());

    for (int n = 1; n <= pages; ++n) {
        // If a new page cannot be started, the count of pages already drawn is returned; 0 means
        // the painter never began.
        if (n > 1 && !device.newPage())
            return n - 1;
        p.setPen(Qt::black);
        p.setFont(textFont(10));
        p.drawText(
            QRectF(page.left(), page.top(), page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        p.drawText(QRectF(page.left(), page.top() + line, page.width(), line),
            Qt::AlignLeft | Qt::AlignVCenter, m_when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        const double rule = page.top() + line * 2.4;
        p.drawLine(QPointF(page.left(), rule), QPointF(page.right(), rule));

        p.save();
        // Shifting up by (n-1) body heights and clipping to that slice draws only the part of the
        // document that falls on page n, inside the body area.
        p.translate(body.left(), body.top() - (n - 1) * body.height());
        const QRectF clip(0, (n - 1) * body.height(), body.width(), body.height());
        text.drawContents(&p, clip);
        p.restore();

        const double footRule = page.bottom() - line * 1.4;
        p.drawLine(QPointF(page.left(), footRule), QPointF(page.right(), footRule));
        const QRectF foot(page.left(), page.bottom() - line, page.width(), line);
        p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Página %1").arg(n));
        p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Vantrix Studio"));
    }
    p.end();
    return pages;
}

bool CheckMarksDocument::writePdf(const std::filesystem::path& file, QString* error) const
{
    PdfFileOptions options;
    options.title = m_title;
    options.creator = QStringLiteral("Brenmoor - Vantrix Studio");
    // A page count of 0 is reported to writePdfFile as a painting failure, so the file is not
    // committed.
    return writePdfFile(file, options, [this](QPdfWriter& writer) { return paint(writer) != 0; }, error);
}

} // namespace vtx
