#include "gui/dialogs/TFormSelecaoSuperSete.h"

#include "core/catalog/Games.h"
#include "gui/dialogs/ClampSpinBox.h"
#include "gui/services/AppContext.h"
#include "gui/widgets/SpecialBoards.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

TFormSelecaoSuperSete::TFormSelecaoSuperSete(int requiredCount, QWidget* parent)
    : QDialog(parent)
    , m_required(requiredCount < 1 ? 7 : requiredCount)
    , m_board(new TFormLayoutS7(this))
{
    setObjectName(QStringLiteral("TFormSelecaoSuperSete"));
    setWindowTitle(QStringLiteral("Seletor de Dezenas Super Sete"));
    m_board->setObjectName(QStringLiteral("seletor_s7"));

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("LblTotal"));
    auto* clear = new QPushButton(QStringLiteral("Limpar"), this);
    clear->setObjectName(QStringLiteral("BtnLimpar"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BtnCancelar"));

    auto* contestBox = new QGroupBox(QStringLiteral("Importar Concurso"), this);
    m_contest = ClampSpinBox::create(contestBox, "n_concurso", 1, 1, 1);
    m_import = new QPushButton(QStringLiteral("Importar"), contestBox);
    m_import->setObjectName(QStringLiteral("BtnImportar"));
    auto* cl = new QHBoxLayout(contestBox);
    cl->addWidget(m_contest, 1);
    cl->addWidget(m_import);
    // The stored draws of the game; nothing to import from an empty base.
    const int count = appContext().contests ? appContext().contests->contestCount(kSuperSete, 0) : 0;
    if (count < 1) {
        m_contest->setRange(0, 0);
        m_contest->setEnabled(false);
        m_import->setEnabled(false);
    } else {
        m_contest->setRange(1, count);
        m_contest->setValue(count);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(m_total);
    side->addWidget(contestBox);
    side->addStretch(1);
    side->addWidget(clear);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_board);
    layout->addLayout(side);

    connect(m_board, &TFormLayoutS7::EventoTotalSelecionado, this, &TFormSelecaoSuperSete::updateTotal);
    connect(clear, &QPushButton::clicked, m_board, &TFormLayoutS7::clear);
    connect(ok, &QPushButton::clicked, this, &TFormSelecaoSuperSete::accept);
    connect(cancel, &QPushButton::clicked, this, &TFormSelecaoSuperSete::reject);
    connect(m_import, &QPushButton::clicked, this, &TFormSelecaoSuperSete::importContest);
    updateTotal(0);
}

void TFormSelecaoSuperSete::updateTotal(int total)
{
    m_total->setText(QStringLiteral("Total Selecionada(s): %1").arg(total));
}

QString TFormSelecaoSuperSete::selectionText() const
{
    return m_board->codes();
}

void TFormSelecaoSuperSete::importContest()
{
    m_contest->commit();
    const auto found = appContext().contests ? appContext().contests->contest(kSuperSete, 0, m_contest->value())
                                             : std::nullopt;
    if (!found) {
        messenger().simple(this, QStringLiteral("Concurso Inexistente"),
            QStringLiteral("O concurso mencionado não existe nos resultados!"), MsgKind::Notice);
        return;
    }
    m_board->clear();
    m_board->choose(found->numbers);
}

void TFormSelecaoSuperSete::accept()
{
    const int maximum = m_required < 15 ? 2 : 3;
    for (int column = 1; column <= 7; ++column) {
        if (m_board->columnCount(column) == 0) {
            messenger().simple(this, QStringLiteral("Coluna sem Dezenas"),
                QStringLiteral("É necessário que pelo todas as colunas tenha pelo menos uma dezena escolhida"),
                MsgKind::Notice);
            return;
        }
    }
    for (int column = 1; column <= 7; ++column) {
        if (m_board->columnCount(column) > maximum) {
            messenger().simple(this, QStringLiteral("Máximo Dezenas Coluna"),
                QStringLiteral("O limite máximo são %1 dezenas por coluna, pois é um jogo de %2 dezenas participantes")
                    .arg(maximum)
                    .arg(m_required),
                MsgKind::Notice);
            return;
        }
    }
    if (m_board->total() != m_required) {
        messenger().simple(this, QStringLiteral("Qtde Solicitada"),
            QStringLiteral("A quantidade de dezenas não confere com a quantidade solicitada de %1 número(s)")
                .arg(m_required),
            MsgKind::Notice);
        return;
    }
    QDialog::accept();
}

} // namespace vtx::gui
