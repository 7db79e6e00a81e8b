#include "gui/pages/resultados_loterias/TFormResultadosGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace vtx::gui {



TFormResultadosGrid::TFormResultadosGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmResultadosGrid"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);

    auto* tier = new QWidget(m_pages);
    tier->setObjectName(QStringLiteral("pagina_premio"));
    auto* tl = new QHBoxLayout(tier);
    tl->setContentsMargins(2, 1, 2, 1);
    m_lblQtdePrem = new QLabel(tier);
    m_lblQtdePrem->setObjectName(QStringLiteral("LblQtdePrem"));
    m_lblQtdePrem->setMinimumWidth(kCaptionWidth);
    m_lblQtdePrem->setWordWrap(true);
    m_qtde = new QLineEdit(tier);
    m_qtde->setObjectName(QStringLiteral("DBEdtQtde"));
    m_qtde->setFixedWidth(kCountWidth);
    m_qtde->setAlignment(Qt::AlignRight);
    m_prem = new QLineEdit(tier);
    m_prem->setObjectName(QStringLiteral("DBEdtPrem"));
    m_prem->setMinimumWidth(kMoneyWidth);
    m_prem->setAlignment(Qt::AlignRight);
    tl->addWidget(m_lblQtdePrem, 1);
    tl->addWidget(m_qtde);
    tl->addWidget(m_prem, 1);
    m_pages->addWidget(tier);

    auto* extra = new QWidget(m_pages);
    extra->setObjectName(QStringLiteral("pagina_adicional"));
    auto* el = new QHBoxLayout(extra);
    el->setContentsMargins(2, 1, 2, 1);
    m_lblAdicional = new QLabel(extra);
    m_lblAdicional->setObjectName(QStringLiteral("LblAdicional"));
    m_lblAdicional->setMinimumWidth(kCaptionWidth);
    m_lblAdicional->setWordWrap(true);
    m_adicional = new QLineEdit(extra);
    m_adicional->setObjectName(QStringLiteral("DBEdtAdicional"));
    m_adicional->setMinimumWidth(kCountWidth + kMoneyWidth + 6);
    m_adicional->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFE1; }"));
    el->addWidget(m_lblAdicional, 1);
    el->addWidget(m_adicional, 2);
    m_pages->addWidget(extra);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TFormResultadosGrid::showTier(const QString& caption, const QString& slot)
{
    m_lblQtdePrem->setText(caption);
    m_qtdeField = QStringLiteral("QTDE_") + slot;
    m_premField = QStringLiteral("PREM_") + slot;
    m_extraField.clear();
    m_pages->setCurrentIndex(0);
}

void TFormResultadosGrid::showExtra(const QString& caption, const QString& column)
{
    m_lblAdicional->setText(caption);
    m_extraField = column;
    m_qtdeField.clear();
    m_premField.clear();
    m_pages->setCurrentIndex(1);
}

bool TFormResultadosGrid::isExtra() const
{
    return m_pages->currentIndex() == 1;
}

QString TFormResultadosGrid::caption() const
{
    return isExtra() ? m_lblAdicional->text() : m_lblQtdePrem->text();
}

QList<QLineEdit*> TFormResultadosGrid::boundEditors() const
{
    if (isExtra())
        return { m_adicional };
    return { m_qtde, m_prem };
}

} // namespace vtx::gui
