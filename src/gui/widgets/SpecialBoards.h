#pragma once
// The boards of the two games that do not fit the plain "k numbers out of one range" form.
// Super Sete: seven columns of the digits 0 to 9, each cell named by its code (column then digit,
// "RzPn10" ... "RzPn79"). +Milionária: the numbers 01 to 50 ("RzPnDz01" ... "RzPnDz50") and the six
// trevos ("RzPnTv1" ... "RzPnTv6"). A chosen cell is drawn black, a free one white.

#include "gui/widgets/NumberBoard.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QKeyEvent;
class QPushButton;

namespace vtx::gui {

class TFormLayoutS7 : public QWidget {
    Q_OBJECT
public:
    explicit TFormLayoutS7(QWidget* parent = nullptr);

    bool isChosen(int column, int digit) const { return m_chosen[index(column, digit)]; }
    void setChosen(int column, int digit, bool chosen);
    void clear();
    int total() const;
    int columnCount(int column) const;
    // The chosen cell codes of one column ("13 17"), and of the whole board in code order.
    QString columnCodes(int column) const;
    QString codes() const;
    // Chooses the cells of a text of codes ("13 25") or of seven bare digits ("3 5 ..."); tokens
    // that are neither are ignored. Nothing is cleared first.
    void choose(const QString& text);

protected:
    // Two digits typed while the board has the focus flip a cell: the column, then the digit
    // ("13" is the digit 3 of the first column, the cell code).
    void keyPressEvent(QKeyEvent* event) override;

Q_SIGNALS:
    void EventoTotalSelecionado(int total);

private:
    static int index(int column, int digit) { return (column - 1) * 10 + digit; }
    void style(int i);

    std::array<bool, 70> m_chosen {};
    std::array<QPushButton*, 70> m_cells {};
    TypedCellKeys m_keys;
};

class TFormLayoutML : public QWidget {
    Q_OBJECT
public:
    explicit TFormLayoutML(QWidget* parent = nullptr);

    bool isNumberChosen(int n) const { return n >= 1 && n <= 50 && m_numbers[std::size_t(n)]; }
    bool isTrevoChosen(int t) const { return t >= 1 && t <= 6 && m_trevos[std::size_t(t)]; }
    void setNumber(int n, bool chosen);
    void setTrevo(int t, bool chosen);
    void clear();
    QList<int> numbers() const;
    QList<int> trevos() const;
    // "01 02 ..." and "1 2".
    QString numbersText() const;
    QString trevosText() const;
    // Chooses the numbers and trevos of a bet "01 02 03 04 05 06 | 1 2" (trevos also zero-filled).
    void choose(const QString& bet);

protected:
    // Two digits typed while the board has the focus flip a number; "T" and a digit flip a trevo.
    void keyPressEvent(QKeyEvent* event) override;

Q_SIGNALS:
    void EventoDzTotalSelecionado(int total);
    void EventoSelecaoTrevos();

private:
    void styleNumber(int n);
    void styleTrevo(int t);

    std::array<bool, 51> m_numbers {};
    std::array<bool, 7> m_trevos {};
    std::array<QPushButton*, 51> m_numberCells {};
    std::array<QPushButton*, 7> m_trevoCells {};
    TypedCellKeys m_keys;
};

} // namespace vtx::gui
