/*
 * Asks for a contest number in a modal dialog with one field and two buttons. ask() builds the
 * dialog on the stack, runs it, and reads the field only when it was accepted. Buscar is the
 * default button, so Enter in the field also accepts.
 */
#include "gui/pages/resultados_loterias/ContestSearchDialog.h"

#include "core/settings/DataPaths.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

ContestSearchDialog::ContestSearchDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("busca_concurso"));
    setWindowTitle(QString::fromUtf8(kAppTitle.data(), qsizetype(kAppTitle.size())));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* instruction = new QLabel(QStringLiteral("Buscar concurso"), this);
    instruction->setObjectName(QStringLiteral("busca_instrucao"));
    QFont f = instruction->font();
    // The instruction is drawn 30% larger and bold so it stands above the explanation.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    instruction->setFont(f);
    layout->addWidget(instruction);
    auto* content = new QLabel(QStringLiteral("Digite o número do concurso"), this);
    content->setObjectName(QStringLiteral("busca_conteudo"));
    layout->addWidget(content);
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("busca_entrada"));
    layout->addWidget(m_entry);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("busca_cancelar"));
    auto* search = new QPushButton(QStringLiteral("Buscar"), this);
    search->setObjectName(QStringLiteral("busca_buscar"));
    search->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(search);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(search, &QPushButton::clicked, this, &QDialog::accept);
    // Focus starts in the field, so the number can be typed at once.
    m_entry->setFocus();
}

QString ContestSearchDialog::entry() const
{
    return m_entry->text();
}

std::optional<QString> ContestSearchDialog::ask(QWidget* owner)
{
    ContestSearchDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting with an empty field still returns an empty string, not nullopt; checking the text
    // is left to the caller.
    return dialog.entry();
}

} // namespace vtx::gui
