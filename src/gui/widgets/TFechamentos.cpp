#include "gui/widgets/TFechamentos.h"

#include "gui/widgets/NumberBoard.h"

#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

namespace vtx::gui {

TFechamentos::TFechamentos(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    m_grid->setContentsMargins(7, 7, 7, 7);
    m_grid->setSpacing(5);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TFechamentos::caption(int number)
{
    if (number == 100)
        return QStringLiteral("00");
    return number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
}

void TFechamentos::style(QPushButton* cell, bool chosen)
{
    const QColor& fill = chosen ? m_look.chosen : m_look.normal;
    const QColor& border = chosen ? m_look.chosenBorder : m_look.normalBorder;
    const int width = chosen ? m_look.chosenBorderWidth : m_look.normalBorderWidth;
    cell->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: %2px solid %3; }")
                            .arg(fill.name(), QString::number(width), border.name()));
    cell->setProperty("escolhida", chosen);
}

void TFechamentos::buildBoard(int columns, int rows, int last, int first)
{
    removeBoard();
    int number = first;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c, ++number) {
            if (last > 0 && number > last)
                break;
            const QString text = caption(number);
            auto* b = new QPushButton(text, this);
            b->setObjectName(QStringLiteral("fechamento_") + text);
            NumberBoard::makeCell(b);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, text] { cellClick(text); });
            style(b, false);
            m_grid->addWidget(b, r, c);
            m_cells.push_back(b);
        }
    }
    Q_EMIT chosenCountChanged(0);
}

void TFechamentos::removeBoard()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    m_chosen.clear();
    Q_EMIT chosenCountChanged(0);
}

QPushButton* TFechamentos::cell(const QString& caption) const
{
    for (QPushButton* b : m_cells)
        if (b->text() == caption)
            return b;
    return nullptr;
}

void TFechamentos::cellClick(const QString& caption)
{
    QPushButton* b = cell(caption);
    if (!b)
        return;
    if (m_chosen.contains(caption)) {
        m_chosen.removeAll(caption);
        style(b, false);
    } else {
        m_chosen.push_back(caption);
        style(b, true);
    }
    Q_EMIT chosenCountChanged(chosenCount());
}

void TFechamentos::clearChoice()
{
    for (QPushButton* b : m_cells)
        style(b, false);
    m_chosen.clear();
    Q_EMIT chosenCountChanged(0);
}

void TFechamentos::chooseNumbers(const QString& text)
{
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QPushButton* b = cell(token);
        if (!b || m_chosen.contains(token))
            continue;
        m_chosen.push_back(token);
        style(b, true);
    }
    Q_EMIT chosenCountChanged(chosenCount());
}

QString TFechamentos::chosenText() const
{
    QStringList sorted = m_chosen;
    std::sort(sorted.begin(), sorted.end());
    return sorted.join(QLatin1Char(' '));
}

} // namespace vtx::gui
