#pragma once
// The number board of the generation pages: 100 cells addressed by the number they show ("00" is
// cell 0, "01" cell 1 ... "99" cell 99), laid out ten by ten with "00" last. Each cell is in one of
// four states, each with its own look; only free and chosen cells can be clicked. The board keeps
// no rule of its own about what a click means: the page decides and sets the states.

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QKeyEvent;
class QPushButton;

namespace vtx::gui {

// Numbers typed on the keyboard over a board: two digits make a number ("0", "7" is 07), a pause
// of more than 1.5 s or Backspace starts over; a prefix letter and one digit make a prefixed cell
// (the +Milionária trevos: "T", "3"). Every board of the program reads its keys through one of these, so a
// player can mark a bet without the mouse.
class TypedCellKeys {
public:
    // The key's part of a typed cell; nullopt while the text is incomplete or for keys the board
    // does not take (those are handed on). `letters` are the prefixes the board knows ("T").
    struct Typed {
        QString prefix; // upper case; empty for a plain number
        int number = 0;
    };
    std::optional<Typed> feed(const QKeyEvent* event, const QString& letters, bool& taken);

private:
    QString m_prefix;
    QString m_digits;
    QElapsedTimer m_since;
};

class NumberBoard : public QWidget {
    Q_OBJECT
public:
    enum class CellState {
        Free, // white cell, black text, clickable
        Chosen, // black cell, white text, black border, clickable
        Other, // grey cell: taken by another row, not clickable
        OutOfRange // red cell (red text for cell 0), not clickable
    };

    static constexpr int kCells = 100;
    // One cell rule for every board of the program (number boards, the picker, the card viewer,
    // closures, regions): a two-digit number always has the same room, whatever the board.
    static constexpr int kCellWidth = 34;
    static constexpr int kCellHeight = 28;
    // Gives a button the size and look of a number cell (no padding eats the digits).
    static void makeCell(QPushButton* cell);

    // Cells are named prefix + position, position 1..100 in reading order: prefix "comb_bt_" gives
    // "comb_bt_1" ("01") ... "comb_bt_99" ("99") and "comb_bt_100" ("00").
    explicit NumberBoard(const QString& objectNamePrefix, QWidget* parent = nullptr);

    // Two-digit caption of a number 0..99 ("00", "07", "42").
    static QString caption(int number);
    // Number shown by the cell at position 1..100 (100 shows 0).
    static int numberAt(int position) { return position % kCells; }
    static int positionOf(int number) { return number == 0 ? kCells : number; }

    // The game's first and last numbers (settings keys "inicio" and "fim"). Every cell becomes free
    // inside the range and out of range outside it; cell 0 is inside only when the last number is
    // 99 (Lotomania's "00" is its hundredth number).
    void setRange(int first, int last);
    int first() const { return m_first; }
    int last() const { return m_last; }
    bool inRange(int number) const;

    CellState state(int number) const;
    // Numbers outside 0..99 are ignored; a number outside the range stays out of range.
    void setState(int number, CellState state);
    void setState(const QList<int>& numbers, CellState state);
    // Every cell of the range becomes free.
    void clear();
    // Every cell in one state moves to another (chosen -> other when the page edits a new row).
    void replaceState(CellState from, CellState to);
    // Numbers of the cells in a state, ascending (0 last when it is in the range, as on the board).
    QList<int> numbers(CellState state) const;

    // When on, a click flips the cell between free and chosen before cellClicked is emitted. Off by
    // default: the page decides (it may refuse a number).
    void setAutoToggle(bool on) { m_autoToggle = on; }
    bool autoToggle() const { return m_autoToggle; }

    QPushButton* cell(int number) const;

protected:
    // Two digits typed while the board has the focus click that cell.
    void keyPressEvent(QKeyEvent* event) override;

Q_SIGNALS:
    // A free or chosen cell was clicked (or its number typed).
    void cellClicked(int number);
    // Any cell changed state through setState, clear, replaceState, setRange or a toggle.
    void statesChanged();

private:
    void applyLook(int number);

    std::array<QPushButton*, kCells> m_cells {};
    std::array<CellState, kCells> m_states {};
    int m_first = 1;
    int m_last = 99;
    bool m_autoToggle = false;
    TypedCellKeys m_keys;
};

} // namespace vtx::gui
