#pragma once
// How the rows of a table report are drawn: each distinct row markup read once by Qt's rich-text
// parser into its tables, their column edges, padding and rule, and each cell's alignment,
// background and text items (runs of the row's own text, blanks, line breaks) with their fonts.
// Rows whose markup differs only in its texts share one shape. Used by TablePages.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

namespace vtx::print {

struct TableRowShape {
    struct Item {
        int run = -1; // index into the row's runs; -1 for a literal (a blank) or a line break
        QString literal;
        bool lineBreak = false;
        int font = 0;
        QColor colour;
    };
    struct Cell {
        int column = 0;
        int span = 1;
        Qt::Alignment align = Qt::AlignLeft;
        QColor background; // invalid when none
        int font = 0;      // of an empty line
        std::vector<Item> items;
    };
    struct Table {
        qreal left = 0; // fractions of the page width
        qreal width = 1;
        std::vector<qreal> columns; // left edge of each column and the right edge, fractions
        qreal padding = 0;          // dots
        qreal spacing = 0;
        qreal rule = 0;
        QColor ruleColour;
        qreal marginTop = 0;
        qreal marginBottom = 0;
        std::vector<std::vector<Cell>> rows;
    };
    std::vector<Table> tables;
};

// The markup of a row with each text run replaced by a mark, and the runs as plain text with their
// blanks collapsed and entities read. False for markup this reader does not follow (comments,
// scripts, unknown entities).
bool splitRowRuns(const QString& html, QString& skeleton, QStringList& runs);

// The shape of a skeleton of `runCount` runs under the report's style sheet; null when it is not
// plain tables (text outside a table, nested tables, images, columns without a percentage width,
// borders, cells spanning rows). `fontIndex` gives each font of the markup its place in the
// report's font table.
std::unique_ptr<TableRowShape> readRowShape(
    const QString& skeleton, int runCount, const QString& css, const std::function<int(const QFont&)>& fontIndex);

// A font sized in dots (1/1200 inch) from its point or CSS-pixel size.
QFont fontInDots(QFont font);

// A device whose metrics are dots, for laying out rich text in the same units.
QPaintDevice* dotsDevice();

} // namespace vtx::print
