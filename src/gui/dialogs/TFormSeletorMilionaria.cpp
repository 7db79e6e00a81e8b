#include "gui/dialogs/TFormSeletorMilionaria.h"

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

TFormSeletorMilionaria::TFormSeletorMilionaria(bool multipleBet, int cardNumbers, QWidget* parent)
    : QDialog(parent)
    , m_multiple(multipleBet)
    , m_card(cardNumbers)
    , m_board(new TFormLayoutML(this))
{
    setObjectName(QStringLiteral("TFormSeletorMilionaria"));
    setWindowTitle(QStringLiteral("Seletor Dezenas +Milionária"));
    m_board->setObjectName(QStringLiteral("dashboard_ml"));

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
    m_contest = ClampSpinBox::create(contestBox, "n_concurso", 1, 1000000, 1);
    auto* import = new QPushButton(QStringLiteral("Importar"), contestBox);
    import->setObjectName(QStringLiteral("BtnImportar"));
    auto* cl = new QHBoxLayout(contestBox);
    cl->addWidget(m_contest, 1);
    cl->addWidget(import);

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

    connect(m_board, &TFormLayoutML::EventoDzTotalSelecionado, this, &TFormSeletorMilionaria::updateTotal);
    connect(m_board, &TFormLayoutML::EventoSelecaoTrevos, this, &TFormSeletorMilionaria::updateTotal);
    connect(clear, &QPushButton::clicked, m_board, &TFormLayoutML::clear);
    connect(ok, &QPushButton::clicked, this, &TFormSeletorMilionaria::accept);
    connect(cancel, &QPushButton::clicked, this, &TFormSeletorMilionaria::reject);
    connect(import, &QPushButton::clicked, this, &TFormSeletorMilionaria::importContest);
    updateTotal();
}

void TFormSeletorMilionaria::updateTotal()
{
    m_total->setText(QStringLiteral("Total Selecionada(s): %1").arg(m_board->numbers().size()));
}

QString TFormSeletorMilionaria::selectionText() const
{
    return m_board->numbersText() + QStringLiteral(" | ") + m_board->trevosText();
}

void TFormSeletorMilionaria::importContest()
{
    m_contest->commit();
    const auto found = appContext().contests ? appContext().contests->contest(kMilionaria, 0, m_contest->value())
                                             : std::nullopt;
    if (!found) {
        messenger().simple(this, QStringLiteral("Concurso Inexistente"),
            QStringLiteral("O concurso mencionado não existe nos resultados!"), MsgKind::Notice);
        return;
    }
    m_board->clear();
    m_board->choose(found->numbers + QStringLiteral(" | ") + found->extra);
}

void TFormSeletorMilionaria::accept()
{
    const int numbers = int(m_board->numbers().size());
    const int trevos = int(m_board->trevos().size());
    auto refuse = [this](const QString& title, const QString& text) {
        messenger().simple(this, title, text, MsgKind::Notice);
    };
    if (m_multiple) {
        if (numbers <= m_card)
            return refuse(QStringLiteral("Dezenas"), QStringLiteral("Selecione mais que %1 dezenas").arg(m_card));
        if (trevos <= 2)
            return refuse(QStringLiteral("Trevos"), QStringLiteral("Selecione mais que dois trevos"));
    } else {
        if (numbers != m_card)
            return refuse(QStringLiteral("Dezenas"), QStringLiteral("Selecione %1 dezenas").arg(m_card));
        if (trevos != 2)
            return refuse(QStringLiteral("Trevos"), QStringLiteral("Selecione dois trevos"));
    }
    QDialog::accept();
}

} // namespace vtx::gui
