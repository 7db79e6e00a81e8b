/*
 * Builds a row of six tool buttons and turns their clicks into signals; it holds no record
 * position itself. The four move buttons share moveRequested with a Move value, while post and
 * cancel have their own signals. showState is the only place the buttons' enabled state changes.
 */
#include "gui/pages/resultados_loterias/ResultadosNavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace vtx::gui {

ResultadosNavigator::ResultadosNavigator(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("resultados_nav"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button gets its object name, symbol and tooltip, and is added in layout order.
    auto button = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        layout->addWidget(b);
        return b;
    };
    m_first = button("nav_primeiro", QStringLiteral("|<"), QStringLiteral("Primeiro"));
    m_prior = button("nav_anterior", QStringLiteral("<"), QStringLiteral("Anterior"));
    m_next = button("nav_proximo", QStringLiteral(">"), QStringLiteral("Próximo"));
    m_last = button("nav_ultimo", QStringLiteral(">|"), QStringLiteral("Último"));
    m_post = button("nav_salvar", QStringLiteral("\u2713"), QStringLiteral("Salvar"));
    m_cancel = button("nav_cancelar", QStringLiteral("\u2717"), QStringLiteral("Cancelar"));
    layout->addStretch(1);
    connect(m_first, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(First); });
    connect(m_prior, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(Prior); });
    connect(m_next, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(Next); });
    connect(m_last, &QToolButton::clicked, this, [this] { Q_EMIT moveRequested(Last); });
    connect(m_post, &QToolButton::clicked, this, &ResultadosNavigator::postRequested);
    connect(m_cancel, &QToolButton::clicked, this, &ResultadosNavigator::cancelRequested);
}

void ResultadosNavigator::showState(int row, int count, bool editing)
{
    // Row 0 of 5 disables first and prior; row 4 of 5 disables next and last. Row -1 or a count of
    // 0 disables all four. Post and cancel follow only the editing flag.
    m_first->setEnabled(row > 0);
    m_prior->setEnabled(row > 0);
    m_next->setEnabled(row >= 0 && row < count - 1);
    m_last->setEnabled(row >= 0 && row < count - 1);
    m_post->setEnabled(editing);
    m_cancel->setEnabled(editing);
}

} // namespace vtx::gui
