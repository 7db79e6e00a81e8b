#include "gui/dialogs/Tform_bolao.h"

#include "gui/services/AppContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QLineEdit* field(QWidget* parent, const char* name, const QString& text = {})
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

Tform_bolao::Tform_bolao(const QString& modalidade, const QString& dezenas, const QString& premiacao,
    const std::vector<int>& colunas, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Tform_bolao"));
    setWindowTitle(QStringLiteral("Gerar Cota de Bolões"));
    m_concurso = field(this, "concurso");
    m_modalidade = field(this, "modalidade", modalidade);
    m_qtde = field(this, "qtde_cota");
    m_qtde->setValidator(new QIntValidator(1, 99999, m_qtde));
    m_valor = field(this, "valor_cota");
    m_premiacao = field(this, "descricao_prem", premiacao);
    m_titulo = field(this, "titulo_bolao");
    m_dezenas = field(this, "dz_partc", dezenas);
    m_info = field(this, "info");
    m_linhas = new QCheckBox(QStringLiteral("Aparecer Linhas de Corte"), this);
    m_linhas->setObjectName(QStringLiteral("imprimir_linhas"));
    m_jogos = new QCheckBox(QStringLiteral("Incluir Jogos"), this);
    m_jogos->setObjectName(QStringLiteral("imprimir_jogos"));
    m_colunas = new QComboBox(this);
    m_colunas->setObjectName(QStringLiteral("qtde_colunas"));
    for (int c : colunas)
        m_colunas->addItem(QString::number(c));
    m_delimitador = new QCheckBox(QStringLiteral("Incluir Delimitador nas Colunas (Se houver mais de 1 coluna)"), this);
    m_delimitador->setObjectName(QStringLiteral("delimitador_colunas"));
    m_negrito = new QCheckBox(QStringLiteral("Números dos Cartão em Negrito (tempo de processamento maior)"), this);
    m_negrito->setObjectName(QStringLiteral("negrito_cartao"));
    auto* generate = new QPushButton(QStringLiteral("Gerar"), this);
    generate->setObjectName(QStringLiteral("BtnGerar"));
    generate->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BtnCancelar"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Concurso:"), m_concurso);
    form->addRow(QStringLiteral("Modalidade:"), m_modalidade);
    form->addRow(QStringLiteral("Qtde Cota:"), m_qtde);
    form->addRow(QStringLiteral("Valor Cota:"), m_valor);
    form->addRow(QStringLiteral("Descrição Premiação:"), m_premiacao);
    form->addRow(QStringLiteral("Título Bolão:"), m_titulo);
    form->addRow(QStringLiteral("Dezenas Participantes:"), m_dezenas);
    form->addRow(QStringLiteral("Informações Adicionas (Opcional):"), m_info);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(generate);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_linhas);
    layout->addWidget(m_jogos);
    auto* columns = new QHBoxLayout;
    columns->addWidget(new QLabel(QStringLiteral("Qtde Colunas"), this));
    columns->addWidget(m_colunas);
    columns->addStretch(1);
    layout->addLayout(columns);
    layout->addWidget(m_delimitador);
    layout->addWidget(m_negrito);
    layout->addLayout(buttons);

    connect(m_jogos, &QCheckBox::toggled, this, &Tform_bolao::regras);
    connect(m_colunas, &QComboBox::currentIndexChanged, this, &Tform_bolao::regras);
    connect(generate, &QPushButton::clicked, this, [this] { gerar(); });
    connect(cancel, &QPushButton::clicked, this, &Tform_bolao::reject);
    for (QLineEdit* e : { m_concurso, m_modalidade, m_qtde, m_valor, m_premiacao, m_titulo, m_dezenas })
        connect(e, &QLineEdit::textEdited, e, [e] { e->setStyleSheet(QString()); });
    regras();
}

void Tform_bolao::regras()
{
    const bool jogos = m_jogos->isChecked();
    m_colunas->setEnabled(jogos);
    if (jogos && m_colunas->currentIndex() < 0 && m_colunas->count() > 0)
        m_colunas->setCurrentIndex(0);
    m_negrito->setEnabled(jogos);
    if (!jogos)
        m_negrito->setChecked(false);
    const bool several = jogos && m_colunas->currentText().toInt() > 1;
    m_delimitador->setEnabled(several);
    if (!several)
        m_delimitador->setChecked(false);
}

bool Tform_bolao::gerar()
{
    QLineEdit* first = nullptr;
    for (QLineEdit* e : { m_concurso, m_modalidade, m_qtde, m_valor, m_premiacao, m_titulo, m_dezenas }) {
        const bool empty = e->text().trimmed().isEmpty() || (e == m_qtde && e->text().toInt() < 1);
        e->setStyleSheet(empty ? QStringLiteral("background: #FFD7D7;") : QString());
        if (empty && !first)
            first = e;
    }
    if (first) {
        first->setFocus();
        messenger().simple(this, QStringLiteral("Preencha Corretamente"),
            QStringLiteral("O(s) campo(s) em vermelho devem ser preeenchido(s)!"), MsgKind::Notice);
        return false;
    }
    accept();
    return true;
}

vtx::DadosBolao Tform_bolao::dados() const
{
    vtx::DadosBolao d;
    d.concurso = m_concurso->text().toStdString();
    d.modalidade = m_modalidade->text().toStdString();
    d.qtdeCotas = m_qtde->text().toInt();
    d.valorCota = m_valor->text().toStdString();
    d.premiacao = m_premiacao->text().toStdString();
    d.titulo = m_titulo->text().toStdString();
    d.dezenasParticipantes = m_dezenas->text().toStdString();
    d.info = m_info->text().toStdString();
    d.incluirJogos = m_jogos->isChecked();
    d.colunas = std::max(1, m_colunas->currentText().toInt());
    d.delimitador = m_delimitador->isChecked();
    d.negrito = m_negrito->isChecked();
    return d;
}

bool Tform_bolao::linhasCorte() const
{
    return m_linhas->isChecked();
}

} // namespace vtx::gui
