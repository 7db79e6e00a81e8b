#include "gui/pages/super_7/SuperSetePage.h"
#include "gui/main/WorkspaceKeys.h"

#include "core/betline/TFormatar.h"
#include "core/catalog/Games.h"
#include "engine/generation/TSuperSete.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/super_7/SpecialGameSupport.h"
#include "gui/services/ModuleImport.h"
#include "gui/widgets/SpecialBoards.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

TSuperSete closureOf(const TFormLayoutS7* board, int n)
{
    TSuperSete s;
    for (int c = 1; c <= TSuperSete::kColumns; ++c)
        s.setColumn(c, board->columnCodes(c).toStdString());
    s.setN(n);
    return s;
}

} // namespace

SuperSetePage::SuperSetePage(QWidget* parent)
    : ModulePage(16, parent)
{
    auto* holder = new QGroupBox(this);
    holder->setObjectName(QStringLiteral("RzPnDashboardS7"));
    m_board = new TFormLayoutS7(holder);
    m_board->setObjectName(QStringLiteral("dashboard_s7"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->addWidget(m_board);
    holderLayout->addStretch(1);

    m_fechamento = new QSpinBox(this);
    m_fechamento->setObjectName(QStringLiteral("SpnFechamentoS7"));
    SpecialGameSupport::setClosureLimits(m_fechamento, kSuperSete, false);
    m_total = namedLabel(this, "LblTotalS7");
    m_combinacoes = namedLabel(this, "LblS7TotalComb");
    m_cartoes = namedLabel(this, "LblS7TotalCartoes");
    m_valor = namedLabel(this, "LblS7ValorTotal");
    m_gerar = new QPushButton(QStringLiteral("Gerar"), this);
    m_gerar->setObjectName(QStringLiteral("PngBitBtn2"));
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), this);
    limpar->setObjectName(QStringLiteral("bt_limpar_s7"));
    auto* conferir = new QPushButton(QStringLiteral("Conferir"), this);
    conferir->setObjectName(QStringLiteral("bt_conferir_s7"));

    auto* side = new QVBoxLayout;
    auto* spinRow = new QHBoxLayout;
    spinRow->addWidget(new QLabel(QStringLiteral("Fechamento"), this));
    spinRow->addWidget(m_fechamento);
    spinRow->addStretch(1);
    side->addLayout(spinRow);
    side->addWidget(m_total);
    side->addWidget(m_combinacoes);
    side->addWidget(m_cartoes);
    side->addWidget(m_valor);
    side->addStretch(1);
    side->addWidget(m_gerar);
    side->addWidget(limpar);
    side->addWidget(conferir);

    auto* top = new QHBoxLayout;
    top->addWidget(holder);
    top->addLayout(side);
    top->addStretch(1);
    pageLayout()->addLayout(top);
    m_memo = addEditor(QStringLiteral("memo_super7"));
    pageLayout()->addWidget(m_memo, 1);

    connect(m_board, &TFormLayoutS7::EventoTotalSelecionado, this, &SuperSetePage::atualizarTotais);
    connect(m_fechamento, &QSpinBox::valueChanged, this, &SuperSetePage::atualizarTotais);
    connect(m_gerar, &QPushButton::clicked, this, &SuperSetePage::PngBitBtn2Click);
    connect(limpar, &QPushButton::clicked, this, &SuperSetePage::bt_limpar_s7Click);
    connect(conferir, &QPushButton::clicked, this, [this] { bt_conferir_s7Click(); });
    atualizarTotais();
}

bool SuperSetePage::runMainAction()
{
    m_gerar->setFocus();
    PngBitBtn2Click();
    return true;
}

void SuperSetePage::atualizarTotais()
{
    m_total->setText(QStringLiteral("Total Selecionada(s): %1").arg(m_board->total()));
    bool everyColumn = true;
    for (int c = 1; c <= TSuperSete::kColumns; ++c)
        everyColumn = everyColumn && m_board->columnCount(c) > 0;
    std::int64_t combinations = 0;
    std::int64_t cards = 0;
    if (everyColumn) {
        const TSuperSete s = closureOf(m_board, m_fechamento->value());
        combinations = s.totalCombinations();
        cards = s.cards();
    }
    m_combinacoes->setText(QStringLiteral("Total Combinações: %1").arg(combinations));
    m_cartoes->setText(QStringLiteral("Total Cartao: %1").arg(cards));
    const double price = SpecialGameSupport::price(kSuperSete, 7);
    m_valor->setText(QStringLiteral("Total R$: ")
        + GamePageSupport::qs(TFormatar::number(static_cast<long double>(cards) * price)));
}

void SuperSetePage::PngBitBtn2Click()
{
    const TSuperSete s = closureOf(m_board, m_fechamento->value());
    m_memo->setWordWrap(false);
    const auto run = GamePageSupport::runGenerator(this, QStringLiteral("Conferindo Cartelas. Aguarde ..."),
        [&](vtx::Progress& p) { return s.generate(p); });
    if (run && run->status != GenStatus::Refused)
        m_memo->setUtf8Text(GamePageSupport::joinLines(run->lines));
    m_memo->setWordWrap(true);
    if (run)
        GamePageSupport::showMessages(this, *run);
}

void SuperSetePage::bt_limpar_s7Click()
{
    m_board->clear();
    m_memo->clear();
    atualizarTotais();
}

bool SuperSetePage::bt_conferir_s7Click()
{
    return SpecialGameSupport::checkCards(this, ImportSuperSete, QStringLiteral("Super Sete"), m_memo->length() == 0);
}


void SuperSetePage::saveWorkspace(vtx::IniDocument& doc) const
{
    WorkspaceWriter w(doc, "SUPERSETE");
    w.text("dezenas", m_board->codes());
    w.control("total_fechamento", m_fechamento);
}

void SuperSetePage::loadWorkspace(const vtx::IniDocument& doc, int code)
{
    m_board->clear();
    if (code < 97) // the page came with version 97
        return;
    const WorkspaceReader r(doc, "SUPERSETE", code);
    if (const QString codes = r.text("dezenas"); !codes.isEmpty())
        m_board->choose(codes);
    m_fechamento->setValue(r.integer("total_fechamento", 3));
    atualizarTotais();
}

void SuperSetePage::resetWorkspace()
{
    m_board->clear();
    m_memo->clear();
    m_fechamento->setValue(3);
    atualizarTotais();
}

bool SuperSetePage::differsFromStart() const
{
    return m_board->total() > 0 || m_fechamento->value() != 3;
}

} // namespace vtx::gui
