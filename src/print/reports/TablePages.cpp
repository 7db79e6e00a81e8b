/*
 * Lays out and paints table reports row by row instead of through one large rich-text layout.
 * build splits each row's HTML into a markup skeleton and its text runs, and rows with the same
 * skeleton share one parsed shape; the parts before and after the rows stay as QTextDocuments.
 * layOut measures every row at the page width and assigns rows to pages, repeating the
 * column-title band on later pages. paintPage fills backgrounds and rules at once but queues
 * glyphs by font and colour, then draws the queued glyphs, the suffix and a page footer. paint
 * runs layOut and paintPage on a paged device, scaling device pixels to the layout's dots.
 */
#include "print/reports/TablePages.h"
#include "print/reports/TableRowShape.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace vtx::print {

namespace {

constexpr qreal kDots = TablePages::kDotsPerInch;
// Rows of many different markups are no table report: the rich-text path draws them.
constexpr int kMaxShapes = 256;

// A piece of a laid-out line of a cell.
struct Segment {
    QString text;
    int font = 0;
    QColor colour;
    qreal width = -1; // measured when needed
};
using Line = std::vector<Segment>;

} // namespace

TablePages::~TablePages() = default;

// Finds the font by its key after conversion to dots, so equal fonts share one entry and its glyph
// caches; an unknown font is appended. Entries are only ever appended, so indexes handed out
// earlier stay valid.
int TablePages::fontIndex(const QFont& font)
{
    const QFont dots = fontInDots(font);
    const QString key = dots.key();
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].font.key() == key)
            return int(i);
    m_fonts.emplace_back(dots);
    return int(m_fonts.size() - 1);
}

namespace {
constexpr char16_t kLatinEnd = 0x250;
}

// Gives the glyph index and advance of one UTF-16 unit and caches the answer: units below
// kLatinEnd go in a flat table whose states are 0 unknown, 1 found and 2 missing; other units go
// in a hash of found glyphs and a hash of missing ones. Returns false for surrogates, for an
// invalid raw font and for characters the raw font lacks.
bool TablePages::Font::glyph(char16_t c, Glyph& out) const
{
    if (c < kLatinEnd) {
        // The Latin tables are allocated on the first Latin lookup, so fonts used only for other
        // scripts never pay for them.
        if (m_latin.empty()) {
            m_latin.resize(kLatinEnd);
            m_latinState.assign(kLatinEnd, 0);
        }
        char& state = m_latinState[c];
        if (state == 0) {
            const QList<quint32> index = raw.isValid() ? raw.glyphIndexesForString(QString(QChar(c))) : QList<quint32>();
            // Glyph index 0 is the font's missing-glyph box, so it counts as not found, as does a
            // character that maps to more than one glyph.
            if (index.size() == 1 && index[0] != 0) {
                m_latin[c] = { index[0], raw.advancesForGlyphIndexes(index).value(0).x() };
                state = 1;
            } else {
                state = 2;
            }
        }
        // For a missing character `out` receives the empty table entry; the false result is what
        // tells callers not to use it.
        out = m_latin[c];
        return state == 1;
    }
    // A lone surrogate cannot map to a glyph, so text with surrogate pairs always takes the
    // callers' fallback path.
    if (QChar::isSurrogate(c) || m_missing.contains(c))
        return false;
    const auto it = m_other.constFind(c);
    if (it != m_other.constEnd()) {
        out = *it;
        return true;
    }
    const QList<quint32> index = raw.isValid() ? raw.glyphIndexesForString(QString(QChar(c))) : QList<quint32>();
    if (index.size() != 1 || index[0] == 0) {
        m_missing.insert(c, true);
        return false;
    }
    out = { index[0], raw.advancesForGlyphIndexes(index).value(0).x() };
    m_other.insert(c, out);
    return true;
}

// Sums the cached advances. If any character has no glyph, the whole string is measured by
// QFontMetrics instead, which can use fallback fonts, matching drawRow's drawText path for such
// text.
qreal TablePages::Font::width(const QString& text) const
{
    qreal w = 0;
    Glyph g;
    for (QChar c : text) {
        if (!glyph(c.unicode(), g))
            return metrics.horizontalAdvance(text);
        w += g.advance;
    }
    return w;
}

// Returns null when a row cannot be split into skeleton and runs, when there are more than
// kMaxShapes distinct skeletons, when a shape cannot be read, or when no rows remain.
std::unique_ptr<TablePages> TablePages::build(const ReportParts& parts, const QString& title)
{
    std::unique_ptr<TablePages> pages(new TablePages);
    pages->m_title = title;
    pages->m_css = parts.css;
    QHash<QString, const TableRowShape*> known;

    for (const QString& html : parts.rows) {
        // Blank rows are dropped and get no page space.
        if (html.trimmed().isEmpty())
            continue;
        Row row;
        QString skeleton;
        if (!splitRowRuns(html, skeleton, row.texts))
            return nullptr;
        // Rows with the same skeleton share one shape and differ only in their texts, so a table
        // of thousands of similar rows parses its markup once.
        auto found = known.constFind(skeleton);
        if (found == known.constEnd()) {
            if (known.size() >= kMaxShapes)
                return nullptr;
            // The shape gets the run count and registers its fonts through fontIndex, so its cells
            // refer to indexes in m_fonts.
            auto shape = readRowShape(skeleton, int(row.texts.size()), parts.css,
                [&pages](const QFont& font) { return pages->fontIndex(font); });
            if (!shape)
                return nullptr;
            pages->m_shapes.push_back(std::move(shape));
            found = known.insert(skeleton, pages->m_shapes.back().get());
        }
        row.shape = *found;
        pages->m_rows.push_back(std::move(row));
    }
    if (pages->m_rows.empty())
        return nullptr; // nothing to gain over the rich-text path

    // The prefix and suffix are laid out by QTextDocument with the report's style sheet and no
    // margin, on the dots device, so their heights are in the same units as the rows.
    auto richText = [&](const QString& html) -> std::unique_ptr<QTextDocument> {
        if (html.trimmed().isEmpty())
            return nullptr;
        auto doc = std::make_unique<QTextDocument>();
        doc->setDefaultStyleSheet(parts.css);
        doc->setDocumentMargin(0);
        if (!title.isEmpty())
            doc->setMetaInformation(QTextDocument::DocumentTitle, title);
        QTextCursor(doc.get()).insertHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
        doc->documentLayout()->setPaintDevice(dotsDevice());
        return doc;
    };
    pages->m_prefix = richText(parts.prefix);
    pages->m_suffix = richText(parts.suffix);

    // The footer in the report's body font (the heading's family), small and plain.
    QFont footer = pages->m_prefix ? pages->m_prefix->begin().charFormat().font()
                                   : pages->m_fonts.front().font;
    footer.setBold(false);
    footer.setItalic(false);
    footer.setPointSizeF(7);
    pages->m_footerFont = pages->fontIndex(footer);
    // Two line spacings of the footer font are kept free at the bottom of every page; layOut
    // subtracts them from the usable height.
    pages->m_footerHeight = pages->m_fonts[std::size_t(pages->m_footerFont)].metrics.lineSpacing() * 2;
    return pages;
}

namespace {

// The cell's text laid out in lines no wider than `width`; the number of lines. With `lines` null
// only the count is wanted.
int flowCell(const TableRowShape::Cell& cell, const QStringList& runs,
    const std::vector<TablePages::Font>& fonts, qreal width, std::vector<Line>* lines)
{
    // Fast path: a cell without line breaks whose runs together fit the width is one line.
    // Example: width 100 and runs measuring 40 and 30 give total 70, so one line with both runs.
    bool simple = true;
    qreal total = 0;
    for (const auto& item : cell.items) {
        if (item.lineBreak) {
            simple = false;
            break;
        }
        const QString& text = item.run >= 0 ? runs[item.run] : item.literal;
        total += fonts[std::size_t(item.font)].width(text);
    }
    if (simple && total <= width) {
        if (!lines)
            return 1;
        lines->assign(1, Line());
        for (const auto& item : cell.items) {
            const QString& text = item.run >= 0 ? runs[item.run] : item.literal;
            if (!text.isEmpty())
                lines->front().push_back({ text, item.font, item.colour, -1 });
        }
        // Blanks at the ends of a cell are not drawn (they would shift right-aligned text).
        Line& line = lines->front();
        while (!line.empty() && line.front().text.trimmed().isEmpty())
            line.erase(line.begin());
        while (!line.empty() && line.back().text.trimmed().isEmpty())
            line.pop_back();
        if (!line.empty()) {
            // After blank segments are dropped, leading and trailing spaces inside the end
            // segments are stripped too.
            while (line.front().text.startsWith(QLatin1Char(' ')))
                line.front().text.remove(0, 1);
            while (line.back().text.endsWith(QLatin1Char(' ')))
                line.back().text.chop(1);
        }
        return 1;
    }

    // Word by word: a word that does not fit starts a new line; a word wider than the cell is cut
    // where the cell ends, so no text is lost.
    std::vector<Line> out(1);
    qreal used = 0;
    // Before a new line starts, the blanks that end the current one are removed with their widths,
    // so they affect neither alignment nor `used`.
    auto newLine = [&] {
        while (!out.back().empty() && out.back().back().text == QStringLiteral(" ")) {
            used -= out.back().back().width;
            out.back().pop_back();
        }
        out.emplace_back();
        used = 0;
    };
    auto place = [&](const QString& word, int font, const QColor& colour) {
        const TablePages::Font& fm = fonts[std::size_t(font)];
        const bool blank = word == QStringLiteral(" ");
        if (blank && out.back().empty())
            return; // no blank opens a line
        qreal w = fm.width(word);
        // A word moves to a new line only when the current line already holds something; a word
        // too wide even for an empty line goes to the cutting path below.
        if (!blank && used + w > width && !out.back().empty())
            newLine();
        // Each piece grows while it fits the room left, and always takes at least one character,
        // so the loop ends even when one character is wider than the cell. Example: width 50,
        // 12-wide characters and a 10-character word on an empty line give pieces of 4, 4 and 2.
        if (!blank && w > width) {
            QString rest = word;
            while (!rest.isEmpty()) {
                qsizetype take = 1;
                while (take < rest.size() && fm.width(rest.left(take + 1)) <= width - used)
                    ++take;
                const QString piece = rest.left(take);
                out.back().push_back({ piece, font, colour, fm.width(piece) });
                rest.remove(0, take);
                if (!rest.isEmpty())
                    newLine();
                else
                    used += out.back().back().width;
            }
            return;
        }
        out.back().push_back({ word, font, colour, w });
        used += w;
    };
    for (const auto& item : cell.items) {
        if (item.lineBreak) {
            newLine();
            continue;
        }
        const QString& text = item.run >= 0 ? runs[item.run] : item.literal;
        qsizetype from = 0;
        // Each space becomes its own " " segment and each word between spaces is placed
        // separately; k reaching the end flushes the last word. Consecutive spaces give several
        // blanks.
        for (qsizetype k = 0; k <= text.size(); ++k) {
            if (k == text.size() || text[k] == QLatin1Char(' ')) {
                if (k > from)
                    place(text.mid(from, k - from), item.font, item.colour);
                if (k < text.size())
                    place(QStringLiteral(" "), item.font, item.colour);
                from = k + 1;
            }
        }
    }
    // Blanks ending the last line are dropped as newLine does for the others.
    while (!out.back().empty() && out.back().back().text == QStringLiteral(" "))
        out.back().pop_back();
    const int count = int(out.size());
    if (lines)
        *lines = std::move(out);
    return count;
}

// A line is as tall as the largest line spacing among its segments; an empty line, such as one
// made by two line breaks, takes the cell's own font.
qreal lineHeight(const Line& line, int emptyFont, const std::vector<TablePages::Font>& fonts)
{
    qreal h = 0;
    for (const Segment& s : line)
        h = std::max(h, fonts[std::size_t(s.font)].metrics.lineSpacing());
    return h > 0 ? h : fonts[std::size_t(emptyFont)].metrics.lineSpacing();
}

} // namespace

// Adds up each of the shape's tables: margins, rule and spacing, plus for every table row its
// tallest cell and the spacing. Columns are fractions of the page width, and column + span indexes
// the cell's right edge. Example: edges 0.25 and 0.5 on a 600-wide page with padding 4 give 150 −
// 8 = 142.
qreal TablePages::rowHeight(const Row& row) const
{
    qreal height = 0;
    std::vector<Line> lines;
    for (const TableRowShape::Table& t : row.shape->tables) {
        height += t.marginTop + t.rule + t.spacing + t.marginBottom;
        for (const auto& cells : t.rows) {
            qreal tallest = 0;
            for (const TableRowShape::Cell& cell : cells) {
                const qreal width = (t.columns[std::size_t(cell.column + cell.span)] - t.columns[std::size_t(cell.column)])
                        * m_size.width()
                    - 2 * t.padding;
                // The same lines drawRow draws, so the page holds exactly what was measured.
                lines.clear();
                flowCell(cell, row.texts, m_fonts, width, &lines);
                qreal h = 0;
                for (const Line& line : lines)
                    h += lineHeight(line, cell.font, m_fonts);
                tallest = std::max(tallest, h + 2 * t.padding);
            }
            height += tallest + t.spacing;
        }
    }
    return height;
}

// Returns false when the size is empty, the prefix does not fit, the heading band takes more than
// half the usable height, or a row or the suffix is taller than a page; paint then returns -1.
bool TablePages::layOut(const QSizeF& size)
{
    m_size = size;
    m_pages.clear();
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    qreal prefixHeight = 0;
    m_headTop = m_headBottom = 0;
    if (m_prefix) {
        m_prefix->setTextWidth(size.width());
        QAbstractTextDocumentLayout* layout = m_prefix->documentLayout();
        prefixHeight = layout->documentSize().height();
        // The column titles: a one-row table that closes the part before the rows.
        QTextTable* last = nullptr;
        // Only top-level items are visited; a table stays the candidate only if no block with text
        // follows it.
        for (QTextFrame::iterator it = m_prefix->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* f = it.currentFrame())
                last = qobject_cast<QTextTable*>(f);
            else if (!it.currentBlock().text().trimmed().isEmpty())
                last = nullptr;
        }
        if (last && last->rows() == 1) {
            const QRectF r = layout->frameBoundingRect(last);
            // The band is repeated only when it takes at most a quarter of the page height, so a
            // large final table is not copied onto every page.
            if (r.height() <= size.height() / 4) {
                m_headTop = r.top();
                m_headBottom = r.bottom();
            }
        }
    }
    qreal suffixHeight = 0;
    if (m_suffix) {
        m_suffix->setTextWidth(size.width());
        suffixHeight = m_suffix->documentLayout()->documentSize().height();
    }
    const qreal bottom = size.height() - m_footerHeight;
    const qreal head = m_headBottom - m_headTop;
    if (prefixHeight > bottom || head > bottom / 2)
        return false;

    // A Page holds its first row, one past its last row and whether the suffix follows. The first
    // page starts under the whole prefix; later pages start under the heading band, at `head`.
    // Example: usable height 1000, prefix 200 and rows of 300: rows 0 and 1 end at 800, row 2
    // would reach 1100, so it opens page two at `head`.
    Page page;
    qreal y = prefixHeight;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        row.height = rowHeight(row);
        if (y + row.height > bottom) {
            // A full page, or a first row that does not fit under a tall heading: the row starts
            // the next page.
            if (page.end > page.first || y > head) {
                m_pages.push_back(page);
                page = Page { int(i), int(i), false };
                y = head;
            }
            if (y + row.height > bottom)
                return false; // taller than a page
        }
        y += row.height;
        page.end = int(i) + 1;
    }
    if (suffixHeight > 0) {
        // A suffix that does not fit below the last row gets its own page with no rows, where
        // first equals end.
        if (y + suffixHeight > bottom) {
            m_pages.push_back(page);
            page = Page { int(m_rows.size()), int(m_rows.size()), false };
            y = head;
            if (y + suffixHeight > bottom)
                return false;
        }
        page.suffix = true;
    }
    m_pages.push_back(page);
    return true;
}

// Rules and cell backgrounds are painted at once; text is only queued in `batches`, which
// paintPage draws after all rows so no background covers it.
void TablePages::drawRow(QPainter& painter, const Row& row, qreal top, std::vector<Batch>& batches) const
{
    // Glyphs go to the page's batch of their font and colour; text a font cannot show (a missing
    // character) is drawn at once by QPainter, which finds a fallback font for it.
    auto place = [&](const Segment& s, QPointF at) {
        const Font& font = m_fonts[std::size_t(s.font)];
        Batch* batch = nullptr;
        for (Batch& b : batches)
            if (b.font == s.font && b.colour == s.colour) {
                batch = &b;
                break;
            }
        if (!batch) {
            batches.push_back(Batch { s.font, s.colour, {}, {} });
            batch = &batches.back();
        }
        // On a missing character the glyphs this segment already added are removed, so drawText
        // draws the whole segment once and nothing is drawn twice.
        const qsizetype mark = batch->glyphs.size();
        Font::Glyph g;
        for (QChar c : s.text) {
            if (!font.glyph(c.unicode(), g)) {
                batch->glyphs.resize(mark);
                batch->positions.resize(mark);
                painter.save();
                painter.setFont(font.font);
                painter.setPen(s.colour);
                painter.drawText(at, s.text);
                painter.restore();
                return;
            }
            // Spaces move the pen but add no glyph.
            if (c != QLatin1Char(' ')) {
                batch->glyphs.append(g.index);
                batch->positions.append(at);
            }
            at.rx() += g.advance;
        }
    };

    qreal y = top;
    for (const TableRowShape::Table& t : row.shape->tables) {
        y += t.marginTop;
        // The rule spans from the table's first column edge to its last.
        if (t.rule > 0) {
            const qreal left = t.columns.front() * m_size.width();
            const qreal right = t.columns.back() * m_size.width();
            painter.fillRect(QRectF(left, y, right - left, t.rule), t.ruleColour);
            y += t.rule;
        }
        y += t.spacing;
        for (const auto& cells : t.rows) {
            // Heights first: backgrounds fill the whole row.
            qreal tallest = 0;
            // Cells are flowed again with the same widths rowHeight used, so the drawn height
            // equals the row.height reserved in layOut.
            std::vector<std::vector<Line>> cellLines(cells.size());
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const TableRowShape::Cell& cell = cells[c];
                const qreal width = (t.columns[std::size_t(cell.column + cell.span)] - t.columns[std::size_t(cell.column)])
                        * m_size.width()
                    - 2 * t.padding;
                flowCell(cell, row.texts, m_fonts, width, &cellLines[c]);
                qreal h = 0;
                for (const Line& line : cellLines[c])
                    h += lineHeight(line, cell.font, m_fonts);
                tallest = std::max(tallest, h + 2 * t.padding);
            }
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const TableRowShape::Cell& cell = cells[c];
                const qreal left = t.columns[std::size_t(cell.column)] * m_size.width();
                const qreal right = t.columns[std::size_t(cell.column + cell.span)] * m_size.width();
                if (cell.background.isValid())
                    painter.fillRect(QRectF(left, y, right - left, tallest), cell.background);
                qreal lineTop = y + t.padding;
                for (Line& line : cellLines[c]) {
                    const qreal h = lineHeight(line, cell.font, m_fonts);
                    qreal ascent = 0;
                    for (Segment& s : line) {
                        ascent = std::max(ascent, m_fonts[std::size_t(s.font)].metrics.ascent());
                        if (s.width < 0)
                            s.width = m_fonts[std::size_t(s.font)].width(s.text);
                    }
                    qreal x = left + t.padding;
                    // Right alignment moves the line by all spare room; any other alignment that
                    // is not left centres it.
                    if (cell.align != Qt::AlignLeft) {
                        qreal total = 0;
                        for (const Segment& s : line)
                            total += s.width;
                        const qreal room = right - left - 2 * t.padding - total;
                        x += cell.align == Qt::AlignRight ? room : room / 2;
                    }
                    for (const Segment& s : line) {
                        // Every segment of a line shares one baseline, the line top plus the
                        // tallest ascent among its segments.
                        place(s, QPointF(x, lineTop + ascent));
                        x += s.width;
                    }
                    lineTop += h;
                }
            }
            y += tallest + t.spacing;
        }
        y += t.marginBottom;
    }
}

// An index outside the laid-out pages draws nothing.
void TablePages::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    ++m_painted;
    const Page& page = m_pages[std::size_t(index)];
    painter.save();
    qreal y = 0;
    // Page one shows the whole prefix; later pages show only the heading band, moved to the top,
    // and only when a band was found and the page has rows, so a suffix-only page has no column
    // titles.
    if (m_prefix && index == 0) {
        m_prefix->drawContents(&painter);
        y = m_prefix->documentLayout()->documentSize().height();
    } else if (m_prefix && m_headBottom > m_headTop && page.end > page.first) {
        painter.save();
        painter.translate(0, -m_headTop);
        m_prefix->drawContents(&painter, QRectF(0, m_headTop, m_size.width(), m_headBottom - m_headTop));
        painter.restore();
        y = m_headBottom - m_headTop;
    }
    std::vector<Batch> batches;
    for (int i = page.first; i < page.end; ++i) {
        const Row& row = m_rows[std::size_t(i)];
        drawRow(painter, row, y, batches);
        y += row.height;
    }
    // The text over the backgrounds and rules.
    for (const Batch& b : batches) {
        if (b.glyphs.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(m_fonts[std::size_t(b.font)].raw);
        run.setGlyphIndexes(b.glyphs);
        run.setPositions(b.positions);
        painter.setPen(b.colour);
        // Batch positions are page coordinates already, so each run is drawn from the origin.
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The suffix goes right under the last row drawn, or at the top of a page without rows.
    if (page.suffix && m_suffix) {
        painter.save();
        painter.translate(0, y);
        m_suffix->drawContents(&painter);
        painter.restore();
    }
    const Font& footer = m_fonts[std::size_t(m_footerFont)];
    painter.setFont(footer.font);
    painter.setPen(QColor(0x55, 0x55, 0x55));
    const QString text = QStringLiteral("Página %1 de %2").arg(index + 1).arg(pageCount());
    // The page number is right-aligned, with its baseline one descent above the bottom edge,
    // inside the space kept free by m_footerHeight.
    painter.drawText(QPointF(m_size.width() - footer.metrics.horizontalAdvance(text), m_size.height() - footer.metrics.descent()), text);
    painter.restore();
}

// Layout works in dots: the device size is divided by dpi / kDots and the painter scales back, so
// a device whose logical DPI equals kDots uses scale 1. Returns -1 when layout fails, 0 when the
// device cannot be painted or a page cannot be added, otherwise the page count.
int TablePages::paint(QPagedPaintDevice& device)
{
    const qreal dpi = device.logicalDpiX() > 0 ? device.logicalDpiX() : kDots;
    const qreal scale = dpi / kDots;
    if (device.width() <= 0 || device.height() <= 0)
        return 0;
    if (!layOut(QSizeF(device.width() / scale, device.height() / scale)))
        return -1;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.scale(scale, scale);
    for (int p = 0; p < pageCount(); ++p) {
        // A new page is requested before every page but the first; a refusal stops painting with
        // 0.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return 0;
        }
        paintPage(painter, p);
    }
    painter.end();
    return pageCount();
}

} // namespace vtx::print
