#pragma once
// The Fechamentos board: one cell per number of the game, laid out row by row, clicked to choose or
// release. It remembers the order in which numbers were chosen (the closure fixes its numbers from
// that list) and tells the page the chosen count after every change. A right click fixes a number
// (chosen, in its own colour): fixed numbers are on every card of the closure.

#include "gui/widgets/NumberBoard.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QPushButton;

namespace vtx::gui {

struct FechamentoLook {
    QColor normal { 0xFF, 0xFF, 0xF4 };
    QColor normalBorder { 0x2D, 0x33, 0x37 };
    int normalBorderWidth = 1;
    QColor chosen { 0x80, 0x80, 0x80 };
    QColor chosenBorder { 0x2D, 0x33, 0x37 };
    int chosenBorderWidth = 5;
};

class TFechamentos : public QWidget {
    Q_OBJECT
public:
    explicit TFechamentos(QWidget* parent = nullptr);

    // Caption of a number: "01".."09", "00" for 100, others in decimal.
    static QString caption(int number);

    void setLook(const FechamentoLook& look) { m_look = look; }
    // Cells row by row from `first`; `last` 0 fills every position. The choice is reset.
    void buildBoard(int columns, int rows, int last, int first = 1);
    void removeBoard();
    void clearChoice();
    // Chooses the cells whose captions appear among the blank-separated tokens.
    void chooseNumbers(const QString& text);
    void cellClick(const QString& caption);

    int cellCount() const { return int(m_cells.size()); }
    QPushButton* cell(const QString& caption) const;
    const QStringList& chosen() const { return m_chosen; }
    int chosenCount() const { return int(m_chosen.size()); }
    // Fixes a number (choosing it first) or frees it from being fixed; it stays chosen.
    void toggleFixed(const QString& caption);
    const QStringList& fixed() const { return m_fixed; }
    // The chosen captions in text order, joined with blanks.
    QString chosenText() const;

protected:
    // Two digits typed while the board has the focus choose or free that cell ("00" is 100).
    void keyPressEvent(QKeyEvent* event) override;

Q_SIGNALS:
    void chosenCountChanged(int count);
    void fixedChanged();

private:
    void style(QPushButton* cell, bool chosen, bool fixed = false);

    FechamentoLook m_look;
    QGridLayout* m_grid;
    QList<QPushButton*> m_cells;
    QStringList m_chosen;
    QStringList m_fixed;
    TypedCellKeys m_keys;
};

} // namespace vtx::gui
