/*
 * Two special boards. One is a 7-column by 10-digit board; the other has 50 numbers and 6 trevos.
 * Each keeps bool arrays parallel to its buttons. A button click flips the cell through its
 * setter, which restyles that one button with its own sheet, then emits the board's count signal.
 * The setters, clear() and choose() are the programmatic path: setters emit nothing; clear() and
 * choose() emit once at the end. Typed keys go through TypedCellKeys and click the matching
 * button, so they share the mouse path. codes(), numbersText() and trevosText() turn the marks
 * into text; choose() reads text back into marks without clearing first.
 */
#include "gui/widgets/SpecialBoards.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::gui {

namespace {

// Each button carries its own sheet, so a change restyles just that button.
QString chosenLook(bool chosen)
{
    return chosen ? QStringLiteral("QPushButton { background: black; color: white; border: 1px solid #444; }")
                  : QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #999; }");
}

// Cells get the shared number-cell size and take no focus, so the board keeps the focus and
// receives typed digits.
QPushButton* cell(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    NumberBoard::makeCell(b);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QStringList tokens(const QString& text)
{
    // Empty parts are skipped, so repeated spaces produce no empty tokens.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TFormLayoutS7::TFormLayoutS7(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    // Row 0 holds the column heads and digits fill rows 1..10. Example: column 3, digit 5 is named
    // "RzPn35" and stored at index 25.
    for (int column = 1; column <= 7; ++column) {
        auto* head = new QLabel(QStringLiteral("%1ª").arg(column), this);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column - 1);
        for (int digit = 0; digit <= 9; ++digit) {
            const int i = index(column, digit);
            auto* b = cell(this, QStringLiteral("RzPn%1%2").arg(column).arg(digit), QString::number(digit));
            connect(b, &QPushButton::clicked, this, [this, column, digit] {
                setFocus(Qt::MouseFocusReason);
                // Each click flips the cell and reports the new total of the whole board.
                setChosen(column, digit, !isChosen(column, digit));
                Q_EMIT EventoTotalSelecionado(total());
            });
            m_cells[std::size_t(i)] = b;
            grid->addWidget(b, digit + 1, column - 1);
            style(i);
        }
    }
}

void TFormLayoutS7::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    const auto typed = m_keys.feed(event, QString(), taken);
    if (!taken) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Example: "3" then "5" gives 35, so column 3, digit 5. A first digit of 0, 8 or 9 is taken
    // but clicks nothing.
    const int column = typed ? typed->number / 10 : 0;
    if (column >= 1 && column <= 7)
        m_cells[std::size_t(index(column, typed->number % 10))]->click();
}

void TFormLayoutS7::style(int i)
{
    m_cells[std::size_t(i)]->setStyleSheet(chosenLook(m_chosen[std::size_t(i)]));
}

void TFormLayoutS7::setChosen(int column, int digit, bool chosen)
{
    // Invalid cells are ignored; no signal is emitted here, so callers report the total
    // themselves.
    if (column < 1 || column > 7 || digit < 0 || digit > 9)
        return;
    const int i = index(column, digit);
    m_chosen[std::size_t(i)] = chosen;
    style(i);
}

void TFormLayoutS7::clear()
{
    for (int i = 0; i < 70; ++i) {
        m_chosen[std::size_t(i)] = false;
        style(i);
    }
    // All 70 cells are freed and the total of 0 is reported once.
    Q_EMIT EventoTotalSelecionado(0);
}

int TFormLayoutS7::total() const
{
    int n = 0;
    for (bool c : m_chosen)
        n += c ? 1 : 0;
    return n;
}

int TFormLayoutS7::columnCount(int column) const
{
    int n = 0;
    for (int digit = 0; digit <= 9; ++digit)
        n += isChosen(column, digit) ? 1 : 0;
    return n;
}

QString TFormLayoutS7::columnCodes(int column) const
{
    QStringList out;
    for (int digit = 0; digit <= 9; ++digit)
        if (isChosen(column, digit))
            out << QStringLiteral("%1%2").arg(column).arg(digit);
    return out.join(QLatin1Char(' '));
}

// Empty columns are skipped, so no double spaces appear. Example: column 1 digits 3 and 7 plus
// column 4 digit 0 give "13 17 40".
QString TFormLayoutS7::codes() const
{
    QStringList out;
    for (int column = 1; column <= 7; ++column)
        if (const QString c = columnCodes(column); !c.isEmpty())
            out << c;
    return out.join(QLatin1Char(' '));
}

void TFormLayoutS7::choose(const QString& text)
{
    const QStringList list = tokens(text);
    // Bare-digit mode needs exactly seven one-character tokens; token i then picks digit v in
    // column i+1. In any other case only two-character codes count: "25" is column 2, digit 5,
    // while "05" names column 0 and setChosen() drops it.
    const bool bareDigits = list.size() == 7
        && std::all_of(list.begin(), list.end(), [](const QString& t) { return t.size() == 1; });
    for (int i = 0; i < list.size(); ++i) {
        bool ok = false;
        const int v = list[i].toInt(&ok);
        if (!ok)
            continue;
        if (bareDigits)
            setChosen(i + 1, v, true);
        else if (list[i].size() == 2)
            setChosen(v / 10, v % 10, true);
    }
    Q_EMIT EventoTotalSelecionado(total());
}

TFormLayoutML::TFormLayoutML(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The grid is created without a parent and placed under the vertical layout below.
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // The arrays have 51 and 7 slots, so a number or trevo is its own index and slot 0 stays
    // unused. Numbers fill rows of ten.
    for (int n = 1; n <= 50; ++n) {
        auto* b = cell(this, QStringLiteral("RzPnDz%1").arg(n, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        b->setProperty("tag", n);
        connect(b, &QPushButton::clicked, this, [this, n] {
            setFocus(Qt::MouseFocusReason);
            setNumber(n, !isNumberChosen(n));
            // Each click reports how many numbers are now chosen.
            Q_EMIT EventoDzTotalSelecionado(int(numbers().size()));
        });
        m_numberCells[std::size_t(n)] = b;
        grid->addWidget(b, (n - 1) / 10, (n - 1) % 10);
        styleNumber(n);
    }
    auto* trevos = new QHBoxLayout;
    trevos->addWidget(new QLabel(QStringLiteral("Trevos:"), this));
    for (int t = 1; t <= 6; ++t) {
        auto* b = cell(this, QStringLiteral("RzPnTv%1").arg(t), QString::number(t));
        b->setProperty("tag", t);
        connect(b, &QPushButton::clicked, this, [this, t] {
            setFocus(Qt::MouseFocusReason);
            setTrevo(t, !isTrevoChosen(t));
            Q_EMIT EventoSelecaoTrevos();
        });
        m_trevoCells[std::size_t(t)] = b;
        trevos->addWidget(b);
        styleTrevo(t);
    }
    trevos->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(trevos);
}

void TFormLayoutML::styleNumber(int n)
{
    m_numberCells[std::size_t(n)]->setStyleSheet(chosenLook(m_numbers[std::size_t(n)]));
}

void TFormLayoutML::styleTrevo(int t)
{
    m_trevoCells[std::size_t(t)]->setStyleSheet(chosenLook(m_trevos[std::size_t(t)]));
}

void TFormLayoutML::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    // "T" is the only prefix. "4" then "2" flips number 42, and "T" then "3" flips trevo 3. Values
    // outside 1..50 or 1..6 are taken but click nothing.
    const auto typed = m_keys.feed(event, QStringLiteral("T"), taken);
    if (!taken) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!typed)
        return;
    if (typed->prefix.isEmpty() && typed->number >= 1 && typed->number <= 50)
        m_numberCells[std::size_t(typed->number)]->click();
    else if (!typed->prefix.isEmpty() && typed->number >= 1 && typed->number <= 6)
        m_trevoCells[std::size_t(typed->number)]->click();
}

void TFormLayoutML::setNumber(int n, bool chosen)
{
    // Numbers outside 1..50 are ignored, so choose() can pass an unparsed token's 0 harmlessly.
    if (n < 1 || n > 50)
        return;
    m_numbers[std::size_t(n)] = chosen;
    styleNumber(n);
}

void TFormLayoutML::setTrevo(int t, bool chosen)
{
    if (t < 1 || t > 6)
        return;
    m_trevos[std::size_t(t)] = chosen;
    styleTrevo(t);
}

void TFormLayoutML::clear()
{
    // The setters emit nothing, so each signal fires once after all cells are freed.
    for (int n = 1; n <= 50; ++n)
        setNumber(n, false);
    for (int t = 1; t <= 6; ++t)
        setTrevo(t, false);
    Q_EMIT EventoDzTotalSelecionado(0);
    Q_EMIT EventoSelecaoTrevos();
}

QList<int> TFormLayoutML::numbers() const
{
    QList<int> out;
    for (int n = 1; n <= 50; ++n)
        if (m_numbers[std::size_t(n)])
            out << n;
    return out;
}

QList<int> TFormLayoutML::trevos() const
{
    QList<int> out;
    for (int t = 1; t <= 6; ++t)
        if (m_trevos[std::size_t(t)])
            out << t;
    return out;
}

QString TFormLayoutML::numbersText() const
{
    QStringList out;
    for (int n : numbers())
        out << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return out.join(QLatin1Char(' '));
}

QString TFormLayoutML::trevosText() const
{
    QStringList out;
    for (int t : trevos())
        out << QString::number(t);
    return out.join(QLatin1Char(' '));
}

void TFormLayoutML::choose(const QString& bet)
{
    // Text before the first '|' holds numbers and text after it holds trevos; without a bar only
    // numbers are read. Example: "01 02 | 1 02" chooses numbers 1 and 2 and trevos 1 and 2.
    const qsizetype bar = bet.indexOf(QLatin1Char('|'));
    for (const QString& t : tokens(bar < 0 ? bet : bet.left(bar)))
        setNumber(t.toInt(), true);
    if (bar >= 0)
        for (const QString& t : tokens(bet.mid(bar + 1)))
            setTrevo(t.toInt(), true);
    // Both signals are emitted even when the text chose nothing new.
    Q_EMIT EventoDzTotalSelecionado(int(numbers().size()));
    Q_EMIT EventoSelecaoTrevos();
}

} // namespace vtx::gui
