/*
 * Turns the markup of one report row into a TableRowShape in two passes. splitRuns lifts every
 * non-blank text out of the markup and leaves one private-use mark per run, so rows that differ
 * only in their texts yield the same skeleton. readRowShape has Qt's rich-text parser read that
 * skeleton under the report's style sheet. From the parse it keeps column edges as page fractions,
 * padding, spacing and margins in dots, the top rule read from the raw tag, and each cell's
 * alignment, background and items. Any construct it cannot reproduce makes it return null.
 */
#include "print/reports/TableRowShape.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace vtx::print {

namespace {

constexpr qreal kDots = 1200; // TablePages::kDotsPerInch
// Lengths the markup gives in pixels are CSS pixels, 96 to the inch.
constexpr qreal kDotsPerPixel = kDots / 96.0;
// One CSS pixel is 1200 / 96 = 12.5 dots and one point is 1200 / 72 ≈ 16.67 dots.
constexpr qreal kDotsPerPoint = kDots / 72.0;
// Text runs of a row stand in its markup as private-use characters while the markup is parsed.
constexpr char16_t kRunMark = 0xE000;
// Caps the runs of one row so each mark stays inside kRunMark .. kRunMark + kMaxRuns. splitRuns
// refuses that block in literal text, and readRowShape reads it back as run indices.
constexpr int kMaxRuns = 0x1800;

// A device whose metrics are dots, for laying out the rich-text parts in the same units.
QPaintDevice* dotsDeviceOnce()
{
    // Built once, on the first call, as a function-local static. Only the image's metrics are
    // used: 1200 / 0.0254 ≈ 47244 dots per metre, so text laid out on it measures about 1200 per
    // inch.
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int perMetre = qRound(kDots / 0.0254);
        i.setDotsPerMeterX(perMetre);
        i.setDotsPerMeterY(perMetre);
        return i;
    }();
    return &image;
}

bool decodeEntity(const QString& html, qsizetype& i, QString& out)
{
    // html[i] is '&'
    const qsizetype semi = html.indexOf(QLatin1Char(';'), i);
    // A missing ';' or a name longer than 9 characters is not taken as an entity, so the caller
    // refuses the row rather than keeping a bare '&'.
    if (semi < 0 || semi - i > 10)
        return false;
    const QStringView name = QStringView(html).mid(i + 1, semi - i - 1);
    char32_t code = 0;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // '&#x41;' is read as hex 41 and '&#65;' as decimal 65, both giving 'A'. Zero and values
        // beyond 0x10FFFF are refused.
        code = (name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X')))
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF)
            return false;
    } else if (name == u"amp") {
        code = '&';
    } else if (name == u"lt") {
        code = '<';
    } else if (name == u"gt") {
        code = '>';
    } else if (name == u"quot") {
        code = '"';
    } else if (name == u"apos") {
        code = '\'';
    } else if (name == u"nbsp") {
        code = 0xA0;
    } else {
        return false;
    }
    // fromUcs4 gives a surrogate pair above 0xFFFF; i is left just past the ';'.
    out += QString::fromUcs4(&code, 1);
    i = semi + 1;
    return true;
}

// The markup of a row with each text run replaced by a mark, and the runs as plain text with
// their blanks collapsed. False for markup this reader does not follow (comments, scripts,
// unknown entities).
bool splitRuns(const QString& html, QString& skeleton, QStringList& runs)
{
    skeleton.reserve(html.size());
    qsizetype i = 0;
    const qsizetype n = html.size();
    // Tags are copied whole; the text between two tags becomes one run unless it is blank.
    // Example: '<td> 12  &amp; 3 </td>' gives the skeleton '<td>' + mark 0 + '</td>' and the run '
    // 12 & 3 ', with each blank stretch collapsed to one space but kept at the ends.
    while (i < n) {
        if (html[i] == QLatin1Char('<')) {
            if (QStringView(html).mid(i, 4) == u"<!--")
                return false;
            qsizetype j = i + 1;
            QChar quote;
            // Scans to the closing '>' and ignores any '>' inside a quoted attribute value;
            // reaching the end without one refuses the row.
            for (; j < n; ++j) {
                const QChar c = html[j];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            if (j >= n)
                return false;
            const QStringView tag = QStringView(html).mid(i, j - i + 1);
            if (tag.startsWith(u"<script", Qt::CaseInsensitive) || tag.startsWith(u"<style", Qt::CaseInsensitive))
                return false;
            skeleton += tag;
            i = j + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < n && html[i] != QLatin1Char('<'))
            ++i;
        const QStringView text = QStringView(html).mid(start, i - start);
        bool blank = true;
        for (QChar c : text)
            if (!c.isSpace()) {
                blank = false;
                break;
            }
        // Whitespace-only text stays in the skeleton for the parser and never becomes a run.
        if (blank) {
            skeleton += text;
            continue;
        }
        QString run;
        run.reserve(text.size());
        bool space = false;
        for (qsizetype k = start; k < i;) {
            const QChar c = html[k];
            // Only these four characters collapse; a U+00A0 decoded from '&nbsp;' is kept as it
            // is.
            if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r')) {
                if (!space)
                    run += QLatin1Char(' ');
                space = true;
                ++k;
                continue;
            }
            space = false;
            if (c == QLatin1Char('&')) {
                if (!decodeEntity(html, k, run))
                    return false;
                continue;
            }
            // A literal character inside the mark block would read back as a run index, so the row
            // is refused.
            if (c.unicode() >= kRunMark && c.unicode() < kRunMark + kMaxRuns)
                return false;
            run += c;
            ++k;
        }
        if (runs.size() >= kMaxRuns)
            return false;
        // The n-th run becomes the character kRunMark + n, so that offset is its index in `runs`.
        skeleton += QChar(char16_t(kRunMark + runs.size()));
        runs.append(run);
    }
    return true;
}

// The "border-top: 1px solid #999999" of each <table> tag, in order: the rule over a row that
// the rich-text engine does not draw.
std::vector<std::pair<qreal, QColor>> tableRules(const QString& skeleton)
{
    static const QRegularExpression table(QStringLiteral("<table\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rule(
        QStringLiteral("border-top\\s*:\\s*([\\d.]+)px\\s+solid\\s+(#[0-9a-f]{3,6})"), QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<qreal, QColor>> out;
    // One entry per <table> tag, with (0, invalid colour) when a tag has no rule, so entry k lines
    // up with the k-th table readRowShape meets. Example: 'border-top: 1px solid #999999' gives 1
    // × 12.5 = 12.5 dots.
    for (auto it = table.globalMatch(skeleton); it.hasNext();) {
        const auto m = rule.match(it.next().captured(0));
        if (m.hasMatch())
            out.emplace_back(m.captured(1).toDouble() * kDotsPerPixel, QColor(m.captured(2)));
        else
            out.emplace_back(0, QColor());
    }
    return out;
}

QFont inDots(QFont font)
{
    // The point size takes precedence. A 9 pt font becomes 9 × 1200 / 72 = 150 dots and a 12 px
    // font becomes 12 × 12.5 = 150 dots, at least 1 in each case. A font with neither size is
    // returned unchanged.
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, qRound(font.pointSizeF() * kDotsPerPoint)));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * kDotsPerPixel)));
    return font;
}

QColor textColour(const QTextCharFormat& format)
{
    const QBrush brush = format.foreground();
    // Text without a foreground brush is drawn black.
    return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
}

} // namespace

QFont fontInDots(QFont font)
{
    return inDots(std::move(font));
}

QPaintDevice* dotsDevice()
{
    return dotsDeviceOnce();
}

bool splitRowRuns(const QString& html, QString& skeleton, QStringList& runs)
{
    return splitRuns(html, skeleton, runs);
}

std::unique_ptr<TableRowShape> readRowShape(
    const QString& skeleton, int runCount, const QString& css, const std::function<int(const QFont&)>& fontIndex)
{
    auto shape = std::make_unique<TableRowShape>();
    QTextDocument doc;
    doc.setDefaultStyleSheet(css);
    doc.setDocumentMargin(0);
    QTextCursor(&doc).insertHtml(QStringLiteral("<body>") + skeleton + QStringLiteral("</body>"));
    const auto rules = tableRules(skeleton);
    // Walks the top level of the document. Blocks between tables may hold only whitespace, and
    // every frame must be a table with no frames of its own.
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (!it.currentFrame()) {
            if (!it.currentBlock().text().trimmed().isEmpty())
                return nullptr; // text outside a table
            continue;
        }
        auto* table = qobject_cast<QTextTable*>(it.currentFrame());
        if (!table || !table->childFrames().isEmpty())
            return nullptr;
        const QTextTableFormat tf = table->format();
        // Only borderless tables with a percentage width are taken, since the shape stores widths
        // as page fractions and has no field for a border.
        if (tf.width().type() != QTextLength::PercentageLength || tf.border() > 0)
            return nullptr;
        TableRowShape::Table t;
        // The width is clamped to 5%..100% of the page. Example: an 80% table that is centred gets
        // left = (1 − 0.8) / 2 = 0.1. Column widths of 25% and 75% then give the edges 0.1, 0.3
        // and 0.9.
        t.width = std::clamp(tf.width().rawValue() / 100.0, 0.05, 1.0);
        if (tf.alignment() & Qt::AlignHCenter)
            t.left = (1 - t.width) / 2;
        else if (tf.alignment() & Qt::AlignRight)
            t.left = 1 - t.width;
        const QList<QTextLength> widths = tf.columnWidthConstraints();
        if (widths.size() != table->columns())
            return nullptr;
        qreal x = t.left;
        t.columns.push_back(x);
        for (const QTextLength& w : widths) {
            if (w.type() != QTextLength::PercentageLength)
                return nullptr; // no set width: the rich-text engine sizes it to its texts
            x += t.width * w.rawValue() / 100.0;
            t.columns.push_back(x);
        }
        t.padding = std::max<qreal>(0, tf.cellPadding()) * kDotsPerPixel;
        t.spacing = std::max<qreal>(0, tf.cellSpacing()) * kDotsPerPixel;
        t.marginTop = tf.topMargin() * kDotsPerPixel;
        t.marginBottom = tf.bottomMargin() * kDotsPerPixel;
        const std::size_t index = shape->tables.size();
        // Rules are matched to tables by order; a table beyond the list keeps rule 0.
        if (index < rules.size()) {
            t.rule = rules[index].first;
            t.ruleColour = rules[index].second;
        }
        for (int r = 0; r < table->rows(); ++r) {
            std::vector<TableRowShape::Cell> cells;
            for (int c = 0; c < table->columns(); ++c) {
                // cellAt returns the spanning cell for a covered position. A different row means a
                // span from an earlier row, which is refused. A different column means the
                // position is covered by a column span; it is skipped, so the cell is stored once,
                // at its first column.
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r && cell.rowSpan() > 0)
                    return nullptr; // a cell spanning rows
                if (cell.column() != c)
                    continue;
                TableRowShape::Cell sc;
                sc.column = c;
                sc.span = std::max(1, cell.columnSpan());
                const QBrush bg = cell.format().background();
                if (bg.style() != Qt::NoBrush)
                    sc.background = bg.color();
                bool firstBlock = true;
                for (QTextFrame::iterator ci = cell.begin(); !ci.atEnd(); ++ci) {
                    if (ci.currentFrame())
                        return nullptr;
                    const QTextBlock block = ci.currentBlock();
                    // The first block sets the cell's alignment and the font of an empty line.
                    // Each later block adds a line-break item before its text.
                    if (firstBlock) {
                        const Qt::Alignment a = block.blockFormat().alignment();
                        sc.align = (a & Qt::AlignRight) || (a & Qt::AlignTrailing) ? Qt::AlignRight
                            : (a & Qt::AlignHCenter)                               ? Qt::AlignHCenter
                                                                                   : Qt::AlignLeft;
                        sc.font = fontIndex(block.charFormat().font());
                    } else {
                        TableRowShape::Item br;
                        br.lineBreak = true;
                        sc.items.push_back(br);
                    }
                    firstBlock = false;
                    for (QTextBlock::iterator fi = block.begin(); !fi.atEnd(); ++fi) {
                        const QTextFragment fragment = fi.fragment();
                        const QTextCharFormat format = fragment.charFormat();
                        const int font = fontIndex(format.font());
                        const QColor colour = textColour(format);
                        // Each character becomes one item, so a whole run is a single item
                        // whatever its length. Marks at or past runCount, an image's
                        // object-replacement character and any other non-space character refuse
                        // the shape, because all text must come from runs.
                        for (QChar ch : fragment.text()) {
                            TableRowShape::Item item;
                            item.font = font;
                            item.colour = colour;
                            const char16_t u = ch.unicode();
                            if (u >= kRunMark && u < kRunMark + runCount)
                                item.run = int(u - kRunMark);
                            else if (u == 0x2028 || u == 0x2029)
                                item.lineBreak = true;
                            else if (ch.isSpace())
                                item.literal = QStringLiteral(" ");
                            else
                                return nullptr; // an image or a character of the markup
                            sc.items.push_back(std::move(item));
                        }
                    }
                }
                cells.push_back(std::move(sc));
            }
            t.rows.push_back(std::move(cells));
        }
        shape->tables.push_back(std::move(t));
    }
    // A skeleton without any table is not a table row.
    if (shape->tables.empty())
        return nullptr;
    if (shape->tables.empty())
        return nullptr;
    return shape;
}

} // namespace vtx::print
