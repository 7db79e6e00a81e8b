#include "gui/dialogs/filtros/TFormLinhaColuna.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace vtx::gui {

TFormLinhaColuna::TFormLinhaColuna(bool linhas, int houses, const QString& valor, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLinhaColuna"));
    setWindowTitle(QStringLiteral("Configurações"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Defina os valores em cada campo:"), this));
    auto* form = new QFormLayout;
    const QStringList partes = valor.split(QLatin1Char('-'));
    const QString prefixo = linhas ? QStringLiteral("Linha ") : QStringLiteral("Coluna ");
    for (int i = 0; i < std::clamp(houses, 0, 10); ++i) {
        auto* campo = new QSpinBox(this);
        campo->setObjectName(QStringLiteral("SpnCampo%1").arg(i + 1));
        campo->setRange(0, 10);
        if (i < partes.size())
            campo->setValue(partes[i].trimmed().toInt());
        connect(campo, &QSpinBox::valueChanged, this, &TFormLinhaColuna::atualizarTotal);
        form->addRow(prefixo + QString::number(i + 1), campo);
        m_campos.append(campo);
    }
    layout->addLayout(form);
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("LblTotal"));
    layout->addWidget(m_total);
    auto* ok = new QPushButton(QStringLiteral("Aplicar"), this);
    ok->setObjectName(QStringLiteral("RzBtnOK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    atualizarTotal();
}

QString TFormLinhaColuna::valor() const
{
    QStringList partes;
    for (const QSpinBox* campo : m_campos)
        partes << QString::number(campo->value());
    return partes.join(QLatin1Char('-'));
}

int TFormLinhaColuna::total() const
{
    int soma = 0;
    for (const QSpinBox* campo : m_campos)
        soma += campo->value();
    return soma;
}

void TFormLinhaColuna::atualizarTotal()
{
    m_total->setText(QStringLiteral("Total: %1").arg(total()));
}

std::optional<QString> TFormLinhaColuna::Editar(
    QWidget* parent, bool linhas, int houses, const QString& valor)
{
    TFormLinhaColuna dialog(linhas, houses, valor, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.valor();
}

} // namespace vtx::gui
