#include "gui/widgets/TFechamentos.h"

#include <QGridLayout>
#include <QKeyEvent>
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
    setFocusPolicy(Qt::StrongFocus);
}

void TFechamentos::keyPressEvent(QKeyEvent* event)
{
    bool taken = false;
    const auto typed = m_keys.feed(event, QString(), taken);
    if (!taken) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (typed)
        cellClick(caption(typed->number == 0 ? 100 : typed->number));
}

QString TFechamentos::caption(int number)
{
    if (number == 100)
        return QStringLiteral("00");
    return number < 10 ? QStringLiteral("0%1").arg(number) : QString::number(number);
}

void TFechamentos::style(QPushButton* cell, bool chosen, bool fixed)
{
    if (fixed) {
        cell->setStyleSheet(QStringLiteral("QPushButton { background: #1d4ed8; color: white; border: %1px solid #0b1f5c; }")
                                .arg(m_look.chosenBorderWidth));
        cell->setProperty("escolhida", true);
        cell->setProperty("fixa", true);
        return;
    }
    cell->setProperty("fixa", false);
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
            connect(b, &QPushButton::clicked, this, [this, text] {
                setFocus(Qt::MouseFocusReason);
                cellClick(text);
            });
            b->setContextMenuPolicy(Qt::CustomContextMenu);
            b->setToolTip(QStringLiteral("Clique para escolher; botão direito para fixar em todos os cartões"));
            connect(b, &QPushButton::customContextMenuRequested, this, [this, text] { toggleFixed(text); });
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
    m_fixed.clear();
    Q_EMIT chosenCountChanged(0);
    Q_EMIT fixedChanged();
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
        if (m_fixed.removeAll(caption) > 0)
            Q_EMIT fixedChanged();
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
    m_fixed.clear();
    Q_EMIT chosenCountChanged(0);
    Q_EMIT fixedChanged();
}

void TFechamentos::toggleFixed(const QString& caption)
{
    QPushButton* b = cell(caption);
    if (!b)
        return;
    if (m_fixed.removeAll(caption) > 0) {
        style(b, true);
    } else {
        if (!m_chosen.contains(caption)) {
            m_chosen.push_back(caption);
            Q_EMIT chosenCountChanged(chosenCount());
        }
        m_fixed.push_back(caption);
        style(b, true, true);
    }
    Q_EMIT fixedChanged();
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
