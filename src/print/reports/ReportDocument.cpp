#include "print/reports/ReportDocument.h"
#include "print/common/PdfFile.h"
#include "print/reports/TablePages.h"

#include "core/settings/DataPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <algorithm>
#include <vector>

namespace vtx::print {

ReportDocument::ReportDocument(const QString& html, const QString& title)
    : m_title(title)
{
    m_parts.prefix = html;
}

ReportDocument::ReportDocument(ReportParts parts, const QString& title)
    : m_parts(std::move(parts))
    , m_title(title)
{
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

namespace {

// Where each piece sits on the long strip of all pieces, in device units.
struct PieceSpan {
    qreal top = -1;
    qreal bottom = -1;
};

// A run of consecutive pieces laid out in one document, and where it starts on the strip.
struct Chunk {
    std::unique_ptr<QTextDocument> doc;
    qreal offset = 0;
    qreal height = 0;
};

// Pieces per document. One document for thousands of pieces made every page's painting walk all
// of its frames (a Quina results report spent most of its time there); one document per piece
// paid a document's cost thousands of times. A few hundred keeps both small.
constexpr std::size_t kPiecesPerChunk = 200;

} // namespace

std::shared_ptr<TablePages> ReportDocument::tablePages() const
{
    if (!m_tablePagesTried) {
        m_tablePagesTried = true;
        m_tablePages = TablePages::build(m_parts, m_title);
    }
    return m_tablePages;
}

int ReportDocument::paint(QPagedPaintDevice& device) const
{
    if (const auto pages = tablePages()) {
        const int painted = pages->paint(device);
        if (painted >= 0)
            return painted;
    }
    return paintRichText(device);
}

int ReportDocument::paintRichText(QPagedPaintDevice& device) const
{
    const qreal pageWidth = device.width();
    const qreal pageHeight = device.height();
    if (pageWidth <= 0 || pageHeight <= 0)
        return 0;

    QStringList pieces;
    auto take = [&](const QString& html) {
        if (!html.trimmed().isEmpty())
            pieces.append(html);
    };
    take(m_parts.prefix);
    for (const QString& row : m_parts.rows)
        take(row);
    take(m_parts.suffix);

    std::vector<Chunk> chunks;
    std::vector<PieceSpan> spans(std::size_t(pieces.size()));
    qreal stripHeight = 0;
    for (std::size_t first = 0; first < std::size_t(pieces.size()) || chunks.empty(); first += kPiecesPerChunk) {
        const std::size_t end = std::min(std::size_t(pieces.size()), first + kPiecesPerChunk);
        Chunk chunk;
        chunk.doc = std::make_unique<QTextDocument>();
        QTextDocument& doc = *chunk.doc;
        doc.setDefaultStyleSheet(m_parts.css);
        doc.setDocumentMargin(0);
        if (!m_title.isEmpty())
            doc.setMetaInformation(QTextDocument::DocumentTitle, m_title);
        std::vector<int> starts; // first character of each piece of the chunk
        QTextCursor cursor(&doc);
        // One edit block: the layout hears of the pieces once, not after each of them.
        cursor.beginEditBlock();
        for (std::size_t i = first; i < end; ++i) {
            if (!starts.empty())
                cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            starts.push_back(cursor.position());
            // The template's rules for "body" reach a piece only inside a body of its own.
            cursor.insertHtml(QStringLiteral("<body>") + pieces[qsizetype(i)] + QStringLiteral("</body>"));
        }
        cursor.endEditBlock();
        if (starts.empty())
            starts.push_back(0);
        // Laid out in the device's own units, so fonts keep their point sizes on any resolution.
        doc.documentLayout()->setPaintDevice(&device);
        doc.setTextWidth(pageWidth);
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        chunk.offset = stripHeight;
        chunk.height = layout->documentSize().height();

        // The vertical extent of each piece, from the top-level blocks and tables of the document.
        QTextFrame* root = doc.rootFrame();
        for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
            QRectF rect;
            int position = 0;
            if (QTextFrame* frame = it.currentFrame()) {
                rect = layout->frameBoundingRect(frame);
                position = frame->firstPosition();
            } else {
                const QTextBlock block = it.currentBlock();
                rect = layout->blockBoundingRect(block);
                position = block.position();
            }
            if (first >= spans.size())
                continue;
            const auto at = std::upper_bound(starts.begin(), starts.end(), position);
            const std::size_t piece = first + std::size_t(std::max<std::ptrdiff_t>(0, at - starts.begin() - 1));
            PieceSpan& span = spans[std::min(piece, spans.size() - 1)];
            const qreal top = chunk.offset + rect.top();
            const qreal bottom = chunk.offset + rect.bottom();
            if (span.top < 0 || top < span.top)
                span.top = top;
            span.bottom = std::max(span.bottom, bottom);
        }
        stripHeight += chunk.height;
        chunks.push_back(std::move(chunk));
        if (pieces.isEmpty())
            break;
    }

    // Pages break between pieces, in the middle of the gap between them, so no line of the next
    // piece reaches into the page (a clipped line would still be found by a reader's search); a
    // piece taller than a page is cut where the page ends.
    std::vector<std::pair<qreal, qreal>> pages;
    qreal pageTop = 0;
    qreal lastBottom = 0;
    for (const PieceSpan& span : spans) {
        if (span.top < 0)
            continue;
        if (span.bottom - pageTop > pageHeight && span.top > pageTop) {
            const qreal cut = std::max(pageTop, (std::min(lastBottom, span.top) + span.top) / 2);
            pages.emplace_back(pageTop, cut);
            pageTop = cut;
        }
        while (span.bottom - pageTop > pageHeight) {
            pages.emplace_back(pageTop, pageTop + pageHeight);
            pageTop += pageHeight;
        }
        lastBottom = span.bottom;
    }
    pages.emplace_back(pageTop, std::max(pageTop, stripHeight));

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    int painted = 0;
    for (const auto& [top, bottom] : pages) {
        if (painted > 0 && !device.newPage())
            break;
        // Only the documents that reach into the page are drawn.
        for (const Chunk& chunk : chunks) {
            const qreal from = std::max(top, chunk.offset);
            const qreal to = std::min(bottom, chunk.offset + chunk.height);
            if (to <= from)
                continue;
            painter.save();
            painter.translate(0, chunk.offset - top);
            chunk.doc->drawContents(&painter, QRectF(0, from - chunk.offset, pageWidth, to - from));
            painter.restore();
        }
        ++painted;
    }
    painter.end();
    return painted == int(pages.size()) ? painted : 0;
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
            *error = QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(info.absolutePath());
        return false;
    }
    PdfFileOptions options;
    options.title = m_title;
    options.creator = QString::fromUtf8(kAppTitle.data(), qsizetype(kAppTitle.size()));
    options.failure = QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(name);
    return writePdfFile(
        file, options,
        [this](QPdfWriter& writer) {
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            return paint(writer) != 0;
        },
        error);
}

} // namespace vtx::print
