#pragma once
// Table reports drawn straight with QPainter: owns the page layout of a report whose rows are
// plain HTML tables (the results reports, the statistics lists, the exported tables), the fonts
// of its cells and the drawing of any one page.
//
// Qt's rich-text engine converted, laid out and drew every row of such a report as a document of
// its own; a Quina results report of 7,000 contests spent seconds there. Here each distinct row
// markup is read once by the rich-text parser (rows that differ only in their texts share it),
// and every row is then measured with the font metrics and drawn cell by cell. The part before
// the rows and the part after them stay rich text, laid out once. Pages break between rows; the
// column titles that close the part before the rows head every following page, and every page
// ends with "Página N de M".
//
// Lengths are in dots of 1/1200 inch, whatever the device: the painter is scaled to the device,
// so the PDF, the printer and the preview draw the same page.

#include "print/reports/ReportTemplate.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace vtx::print {

struct TableRowShape;

class TablePages {
public:
    static constexpr qreal kDotsPerInch = 1200;

    // The report laid out as table rows, or null when a row is not a plain table (paragraphs,
    // nested tables, images, columns without a set width, a row taller than a page): the rich-text
    // path draws those.
    static std::unique_ptr<TablePages> build(const ReportParts& parts, const QString& title);
    ~TablePages();

    // Lays the pages out for a paintable area of `size` dots; false when a row or the part after
    // the rows does not fit on a page.
    bool layOut(const QSizeF& size);
    const QSizeF& pageSize() const { return m_size; }
    int pageCount() const { return int(m_pages.size()); }

    // Paints one page; the painter's units are dots, its origin the paintable area's corner.
    void paintPage(QPainter& painter, int page) const;
    // Lays the report out for the device and paints every page on it; the page count, 0 when the
    // device cannot be painted.
    int paint(QPagedPaintDevice& device);
    // How many pages paintPage drew since the report was built (the preview draws only the pages
    // in sight).
    int pagesPainted() const { return m_painted; }

    // A cell font in dots, with the glyph and advance of each character met so far: rows are
    // measured and drawn from these, without shaping every text again.
    struct Font {
        explicit Font(const QFont& dots)
            : font(dots)
            , metrics(dots)
            , raw(QRawFont::fromFont(dots))
        {
        }
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;
        struct Glyph {
            quint32 index = 0;
            qreal advance = 0;
        };
        // The glyph of a character; false when the font lacks it (the text is then drawn by
        // QPainter, which finds a fallback font).
        bool glyph(char16_t c, Glyph& out) const;
        // The width of a text; QFontMetricsF's when a character is missing.
        qreal width(const QString& text) const;

    private:
        mutable std::vector<Glyph> m_latin; // code points below 0x250; index -1 when not yet looked up
        mutable std::vector<char> m_latinState;
        mutable QHash<char16_t, Glyph> m_other;
        mutable QHash<char16_t, bool> m_missing;
        friend class TablePages;
    };

private:
    TablePages() = default;

    struct Row {
        const TableRowShape* shape = nullptr;
        QStringList texts; // the row's text runs, in the order the shape refers to them
        qreal height = 0;
    };
    struct Page {
        int first = 0; // first row
        int end = 0;   // one past the last row
        bool suffix = false;
    };

    // Text of one font and colour gathered over a page and drawn as one glyph run: a PDF pays
    // for every text item it is handed, much more than for its glyphs.
    struct Batch {
        int font = 0;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    int fontIndex(const QFont& font);
    qreal rowHeight(const Row& row) const;
    void drawRow(QPainter& painter, const Row& row, qreal top, std::vector<Batch>& batches) const;

    QString m_title;
    QString m_css;
    std::unique_ptr<QTextDocument> m_prefix;
    std::unique_ptr<QTextDocument> m_suffix;
    qreal m_headTop = 0; // the column titles inside the prefix, repeated on later pages
    qreal m_headBottom = 0;
    std::vector<std::unique_ptr<TableRowShape>> m_shapes;
    std::vector<Font> m_fonts;
    std::vector<Row> m_rows;
    std::vector<Page> m_pages;
    QSizeF m_size;
    int m_footerFont = -1;
    qreal m_footerHeight = 0;
    mutable int m_painted = 0;
};

} // namespace vtx::print
