/*
 * A 10x10 grid of buttons for the numbers 0..99, with two arrays indexed by number: the buttons
 * and their states. Every state change goes through applyLook(). It enables only free and chosen
 * cells and writes a cellState property, which the single board-wide sheet matches. Mouse clicks
 * and typed numbers (through TypedCellKeys) take the same path: the button's click handler, which
 * acts only on free or chosen cells. With auto-toggle on, the handler flips the state and emits
 * statesChanged; in every accepted case it emits cellClicked. setRange() rebuilds every state from
 * the range.
 */
#include "gui/widgets/NumberBoard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace vtx::gui {

namespace {

// These strings are the cellState values the sheet below selects on. The final return is reached
// only for a value outside the enum.
const char* stateName(NumberBoard::CellState s)
{
    switch (s) {
    case NumberBoard::CellState::Free:
        return "free";
    case NumberBoard::CellState::Chosen:
        return "chosen";
    case NumberBoard::CellState::Other:
        return "other";
    case NumberBoard::CellState::OutOfRange:
        return "out";
    }
    return "free";
}

// One sheet for the whole board: a state change only swaps a property and repolishes one cell.
const char* kBoardSheet = R"(
QPushButton[cellState="free"] { background: #ffffff; color: #000000; border: 1px solid #a0a0a0; }
QPushButton[cellState="chosen"] { background: #000000; color: #ffffff; border: 1px solid #000000; }
QPushButton[cellState="other"] { background: #a0a0a0; color: #505050; border: 1px solid #808080; }
QPushButton[cellState="out"] { background: #ff0000; color: #ffffff; border: 1px solid #c00000; }
QPushButton[cellState="out"][zeroCell="true"] { background: #ffffff; color: #ff0000; border: 1px solid #a0a0a0; }
)";

} // namespace

NumberBoard::NumberBoard(const QString& objectNamePrefix, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    setStyleSheet(QString::fromLatin1(kBoardSheet));
    // Positions run 1..100 in reading order and numberAt() maps 100 to 0, so "00" sits last.
    // Example: position 37 shows 37 at row 3, column 6; position 100 shows 00 at row 9, column 9.
    for (int position = 1; position <= kCells; ++position) {
        const int number = numberAt(position);
        auto* b = new QPushButton(caption(number), this);
        b->setObjectName(objectNamePrefix + QString::number(position));
        makeCell(b);
        b->setFocusPolicy(Qt::NoFocus); // the board takes the focus, and the typed numbers

        // zeroCell lets the sheet draw an out-of-range "00" as red text on white instead of a red
        // cell.
        b->setProperty("zeroCell", number == 0);
        b->setProperty("number", number);
        grid->addWidget(b, (position - 1) / 10, (position - 1) % 10);
        // Buttons are stored by the number they show, not by position.
        m_cells[number] = b;
        connect(b, &QPushButton::clicked, this, [this, number] {
            setFocus(Qt::MouseFocusReason);
            const CellState s = m_states[number];
            // Other and out-of-range cells are refused here as well, so a click that reaches the
            // handler cannot change them.
            if (s != CellState::Free && s != CellState::Chosen)
                return;
            if (m_autoToggle) {
                m_states[number] = s == CellState::Free ? CellState::Chosen : CellState::Free;
                applyLook(number);
                Q_EMIT statesChanged();
            }
            Q_EMIT cellClicked(number);
        });
    }
    setFocusPolicy(Qt::StrongFocus);
    // The default range 1..99 also puts cell 0 in range, because inRange(0) only asks whether the
    // last number is 99.
    setRange(1, 99);
}

void NumberBoard::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    // No prefix letters are passed, so only digits, and Backspace or Escape over a pending entry,
    // are taken; other keys go to QWidget.
    const auto typed = m_keys.feed(event, QString(), taken);
    if (!taken) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Example: typing "4" then "2" yields 42 and clicks m_cells[42], which runs the same handler
    // as the mouse.
    if (typed && typed->number >= 0 && typed->number < kCells)
        m_cells[static_cast<std::size_t>(typed->number)]->click();
}

std::optional<TypedCellKeys::Typed> TypedCellKeys::feed(const QKeyEvent* event, const QString& letters, bool& taken)
{
    // Keys with Ctrl, Alt or Meta are never taken, leaving shortcuts to the rest of the window.
    taken = false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // m_since is invalid before the first key. Either that or a gap over 1500 ms drops any
    // half-typed entry.
    if (!m_since.isValid() || m_since.elapsed() > 1500) {
        m_prefix.clear();
        m_digits.clear();
    }
    m_since.restart();
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Escape) {
        // Backspace and Escape are taken only when they discard something; otherwise they are
        // handed on, so Escape still reaches the dialog.
        taken = !m_prefix.isEmpty() || !m_digits.isEmpty();
        m_prefix.clear();
        m_digits.clear();
        return std::nullopt;
    }
    const QString text = event->text().toUpper();
    // Keys that produce no text or several characters (arrows, function keys) are not taken.
    if (text.size() != 1)
        return std::nullopt;
    const QChar c = text.at(0);
    if (c.isDigit()) {
        taken = true;
        m_digits += c;
        // A prefixed cell (a trevo) is one digit; a number is two.
        if (m_digits.size() < (m_prefix.isEmpty() ? 2 : 1))
            return std::nullopt;
        // Example: with no prefix, "0" then "7" gives {"", 7}. With prefix "T", "3" alone gives
        // {"T", 3}.
        Typed typed { m_prefix, m_digits.toInt() };
        m_prefix.clear();
        m_digits.clear();
        return typed;
    }
    // The text was upper-cased, so "t" also matches "T". A prefix letter drops any digits typed so
    // far; other letters are not taken.
    if (!letters.isEmpty() && letters.contains(c)) {
        taken = true;
        m_prefix = c;
        m_digits.clear();
    }
    return std::nullopt;
}

void NumberBoard::makeCell(QPushButton* cell)
{
    cell->setFixedSize(kCellWidth, kCellHeight);
    cell->setProperty("numberCell", true);
}

QString NumberBoard::caption(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

bool NumberBoard::inRange(int number) const
{
    if (number < 0 || number >= kCells)
        return false;
    // Cell 0 stands for the hundredth number, so it is in range only when the range ends at 99,
    // whatever the first number is.
    if (number == 0)
        return m_last == 99;
    return number >= m_first && number <= m_last;
}

void NumberBoard::setRange(int first, int last)
{
    m_first = first;
    m_last = last;
    for (int n = 0; n < kCells; ++n) {
        // Every chosen or other mark is discarded; a single statesChanged follows the whole
        // rebuild.
        m_states[n] = inRange(n) ? CellState::Free : CellState::OutOfRange;
        applyLook(n);
    }
    Q_EMIT statesChanged();
}

NumberBoard::CellState NumberBoard::state(int number) const
{
    if (number < 0 || number >= kCells)
        return CellState::OutOfRange;
    return m_states[number];
}

void NumberBoard::setState(int number, CellState state)
{
    // Out-of-range cells are left alone, and an unchanged state emits no signal.
    if (number < 0 || number >= kCells || !inRange(number))
        return;
    if (m_states[number] == state)
        return;
    m_states[number] = state;
    applyLook(number);
    Q_EMIT statesChanged();
}

void NumberBoard::setState(const QList<int>& numbers, CellState state)
{
    // The batch form emits statesChanged at most once, and only if some cell actually changed.
    bool changed = false;
    for (int n : numbers) {
        if (n < 0 || n >= kCells || !inRange(n) || m_states[n] == state)
            continue;
        m_states[n] = state;
        applyLook(n);
        changed = true;
    }
    if (changed)
        Q_EMIT statesChanged();
}

void NumberBoard::clear()
{
    // Two passes, so a board holding both chosen and other cells emits statesChanged twice.
    replaceState(CellState::Chosen, CellState::Free);
    replaceState(CellState::Other, CellState::Free);
}

void NumberBoard::replaceState(CellState from, CellState to)
{
    // Only setRange() moves cells into or out of OutOfRange.
    if (from == CellState::OutOfRange || to == CellState::OutOfRange)
        return;
    bool changed = false;
    for (int n = 0; n < kCells; ++n) {
        if (m_states[n] != from)
            continue;
        m_states[n] = to;
        applyLook(n);
        changed = true;
    }
    if (changed)
        Q_EMIT statesChanged();
}

QList<int> NumberBoard::numbers(CellState state) const
{
    QList<int> out;
    // Numbers 1..99 come first and 0 last, matching the board's order.
    for (int n = 1; n < kCells; ++n)
        if (m_states[n] == state)
            out.append(n);
    if (m_states[0] == state)
        out.append(0);
    return out;
}

QPushButton* NumberBoard::cell(int number) const
{
    if (number < 0 || number >= kCells)
        return nullptr;
    return m_cells[number];
}

void NumberBoard::applyLook(int number)
{
    QPushButton* b = m_cells[number];
    const CellState s = m_states[number];
    // Qt does not re-match property selectors on a property change, so the style is unpolished and
    // polished again to apply the new cellState look.
    b->setEnabled(s == CellState::Free || s == CellState::Chosen);
    b->setProperty("cellState", QString::fromLatin1(stateName(s)));
    b->style()->unpolish(b);
    b->style()->polish(b);
}

} // namespace vtx::gui
