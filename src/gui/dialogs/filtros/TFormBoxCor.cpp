#include "gui/dialogs/filtros/TFormBoxCor.h"

#include "engine/filters/TFiltrosView.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QString boxStyle(std::uint32_t cor, int border)
{
    const QColor c(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
    return QStringLiteral("QPushButton { background-color: %1; border: %2px solid black; }")
        .arg(c.name())
        .arg(border);
}

} // namespace

TFormBoxCor::TFormBoxCor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBoxCor"));
    setWindowTitle(QStringLiteral("Selecione uma cor"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto& paleta = TFiltrosView::Paleta();
    for (int i = 0; i < int(paleta.size()); ++i) {
        auto* box = new QPushButton(this);
        box->setObjectName(QStringLiteral("RzPnCor%1").arg(i + 1));
        box->setFixedSize(40, 40);
        box->setStyleSheet(boxStyle(paleta[std::size_t(i)], 1));
        connect(box, &QPushButton::clicked, this, [this, i] { selecionar(i); });
        grid->addWidget(box, i / 6, i % 6);
        m_boxes.append(box);
    }
    layout->addLayout(grid);
    m_ok = new QPushButton(QStringLiteral("Aplicar"), this);
    m_ok->setObjectName(QStringLiteral("RzBtnOK"));
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
}

void TFormBoxCor::selecionar(int box)
{
    const auto& paleta = TFiltrosView::Paleta();
    if (box < 0 || box >= m_boxes.size())
        return;
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setStyleSheet(boxStyle(paleta[std::size_t(i)], i == box ? 5 : 1));
    m_escolhida = paleta[std::size_t(box)];
    m_ok->setEnabled(true);
}

std::optional<std::uint32_t> TFormBoxCor::Escolher(QWidget* parent)
{
    TFormBoxCor dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.escolhida();
}

} // namespace vtx::gui
