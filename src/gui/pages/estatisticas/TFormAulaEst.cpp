#include "gui/pages/estatisticas/TFormAulaEst.h"

#include "core/settings/TVTXINI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

// The animation: the keys the lesson speaks of, one lit after the other.
QString quadroAnimacao(int quadro)
{
    const bool f3 = quadro < TFormAulaEst::kQuadroSegundoTexto;
    const QString aceso = QStringLiteral("<span style=\"background:#2a7ab8;color:white;padding:4px\">&nbsp;%1&nbsp;</span>");
    const QString apagado = QStringLiteral("<span style=\"background:#dddddd;color:black;padding:4px\">&nbsp;%1&nbsp;</span>");
    const bool pisca = (quadro / 8) % 2 == 0 && quadro < TFormAulaEst::kQuadroFinal;
    return QStringLiteral("<p align=\"center\"><big>%1 &nbsp;&nbsp; %2</big></p>")
        .arg((f3 && pisca ? aceso : apagado).arg(QStringLiteral("F3")),
            (!f3 && pisca ? aceso : apagado).arg(QStringLiteral("ENTER")));
}

} // namespace

TFormAulaEst::TFormAulaEst(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormAulaEst"));
    setWindowTitle(QStringLiteral("Como funciona?"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    m_animacao = new QLabel(this);
    m_animacao->setObjectName(QStringLiteral("aula_animacao"));
    m_animacao->setTextFormat(Qt::RichText);
    m_animacao->setMinimumHeight(60);
    m_texto = new QLabel(this);
    m_texto->setObjectName(QStringLiteral("aula_texto"));
    m_texto->setWordWrap(true);
    m_texto->setMinimumSize(360, 60);
    m_ok = new QPushButton(QStringLiteral("OK, ENTENDI"), this);
    m_ok->setObjectName(QStringLiteral("aula_ok"));
    m_ok->setEnabled(false);
    l->addWidget(m_animacao);
    l->addWidget(m_texto, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    l->addLayout(buttons);
    m_timer = new QTimer(this);
    m_timer->setInterval(kMsPorQuadro);
    connect(m_timer, &QTimer::timeout, this, &TFormAulaEst::avancar);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    irParaQuadro(0);
    m_timer->start();
}

void TFormAulaEst::avancar()
{
    irParaQuadro(m_quadro + 1);
}

void TFormAulaEst::irParaQuadro(int quadro)
{
    m_quadro = std::min(quadro, kQuadroFinal);
    if (m_quadro >= kQuadroFinal) {
        m_timer->stop();
        m_texto->clear();
        m_ok->setEnabled(true);
        m_ok->setFocus();
    } else if (m_quadro >= kQuadroSegundoTexto) {
        m_texto->setText(QStringLiteral("Outra opção é digitar uma parte do termo do nome da estatística pressionando "
                                        "a tecla [ENTER] para finalizar a busca."));
    } else if (m_quadro >= kQuadroPrimeiroTexto) {
        m_texto->setText(QStringLiteral("Para listar toda as estatísticas aperte a tecla [F3] selecionando a "
                                        "estatística desejada com um duplo clique."));
    } else {
        m_texto->clear();
    }
    m_animacao->setText(quadroAnimacao(m_quadro));
}

QString TFormAulaEst::texto() const
{
    return m_texto->text();
}

bool TFormAulaEst::podeFechar() const
{
    return m_ok->isEnabled();
}

bool TFormAulaEst::mostrarSeNecessario(QWidget* parent, const std::filesystem::path& settings)
{
    TVTXINI ini(settings);
    if (ini.ReadBool("Config", "tutor_est", false))
        return false;
    TFormAulaEst aula(parent);
    if (aula.exec() == QDialog::Accepted) {
        try {
            ini.WriteBool("Config", "tutor_est", true);
        } catch (const std::exception&) {
            // A read-only settings file only means the lesson comes again next time.
        }
    }
    return true;
}

} // namespace vtx::gui
