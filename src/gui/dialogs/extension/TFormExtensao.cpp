#include "gui/dialogs/extension/TFormExtensao.h"

#include "gui/plugins/PluginHost.h"
#include "gui/services/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

// The hourglass while the window waits for the network.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TFormExtensao::TFormExtensao(vtx::TVTXExtensao extensao, QString infoUrl, QWidget* parent)
    : QDialog(parent)
    , m_extensao(std::move(extensao))
    , m_infoUrl(std::move(infoUrl))
{
    setObjectName(QStringLiteral("TFormExtensao"));
    setWindowTitle(QStringLiteral("Extensão VTX Apostas"));

    auto* instructions = new QLabel(
        QStringLiteral("Para usar a extensão VTX Apostas no Google Chrome:\n\n"
                       "1. Abra o endereço chrome://extensions/ no Chrome;\n"
                       "2. Ligue o \"Modo do desenvolvedor\";\n"
                       "3. Clique em \"Carregar sem compactação\";\n"
                       "4. Escolha a pasta da extensão mostrada abaixo (em amarelo)."),
        this);
    instructions->setObjectName(QStringLiteral("LblInstrucoes"));
    instructions->setWordWrap(true);
    instructions->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_pasta = new QLineEdit(this);
    m_pasta->setObjectName(QStringLiteral("EdtPastaExtensao"));
    m_pasta->setReadOnly(true);
    m_pasta->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; }"));
    m_copiar = new QPushButton(QStringLiteral("Copiar"), this);
    m_copiar->setObjectName(QStringLiteral("RzBtnCopiar"));
    m_copiar->setToolTip(QStringLiteral("Copiar diretório da extensão"));
    m_copiar->setAutoDefault(false);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_pasta, 1);
    folderRow->addWidget(m_copiar);

    auto* info = new QGroupBox(QStringLiteral("Informação"), this);
    info->setObjectName(QStringLiteral("GrpInformacao"));
    m_instalada = new QLabel(info);
    m_instalada->setObjectName(QStringLiteral("LblVersaoInstalada"));
    m_servidor = new QLabel(info);
    m_servidor->setObjectName(QStringLiteral("LblVersaoServidor"));
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(m_instalada);
    infoLayout->addWidget(m_servidor);

    m_install = new QPushButton(QStringLiteral("Instalar"), this);
    m_install->setObjectName(QStringLiteral("BtnInstall"));
    m_install->setAutoDefault(false);
    auto* more = new QLabel(QStringLiteral("Maiores Informações: <a href=\"%1\">%1</a>").arg(m_infoUrl.toHtmlEscaped()), this);
    more->setObjectName(QStringLiteral("LblMaioresInformacoes"));
    more->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(more, &QLabel::linkActivated, this, [](const QString& link) { PluginHost::openUrl(link); });
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    fechar->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(more, 1);
    bottom->addWidget(m_install);
    bottom->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructions);
    layout->addLayout(folderRow);
    layout->addWidget(info);
    layout->addStretch(1);
    layout->addLayout(bottom);
    resize(560, 360);

    connect(m_install, &QPushButton::clicked, this, &TFormExtensao::instalar);
    connect(m_copiar, &QPushButton::clicked, this, &TFormExtensao::copiar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormExtensao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_refreshed)
        atualizar();
}

void TFormExtensao::atualizar()
{
    m_refreshed = true;
    BusyCursor busy;
    const int state = m_extensao.State();
    const QString server = m_extensao.ServerVersion();
    if (state == 0) {
        m_install->setText(QStringLiteral("Instalar"));
        m_instalada->setText(QStringLiteral("Versão Instalada: Não instalada"));
        m_pasta->setText(QStringLiteral("Não Instalada"));
    } else {
        m_install->setText(state == 1 ? QStringLiteral("Atualizar") : QStringLiteral("Reinstalar"));
        m_instalada->setText(QStringLiteral("Versão Instalada: ") + m_extensao.InstalledVersion());
        m_pasta->setText(QDir::toNativeSeparators(m_extensao.Folder()));
    }
    m_servidor->setText(QStringLiteral("Versão Servidor: ") + server);
    m_pasta->setEnabled(state != 0);
    m_copiar->setEnabled(state != 0);
}

void TFormExtensao::instalar()
{
    vtx::TStatusDownload status;
    {
        BusyCursor busy;
        QDir().mkpath(m_extensao.Folder());
        status = m_extensao.Install();
    }
    if (status.sucesso) {
        atualizar();
        messenger().simple(this, QStringLiteral("Extensão VTX"),
            QStringLiteral("A extensão foi instalada com sucesso! Não esqueça de instalar sua extensão no Google Chrome usando "
                           "a pasta da extensão"),
            MsgKind::Success);
    } else {
        messenger().simple(
            this, QStringLiteral("Extenso VTX"), QStringLiteral("Ocorreu o seguinte erro: %1").arg(status.erro), MsgKind::Error);
    }
}

void TFormExtensao::copiar()
{
    clipboard().setText(m_pasta->text());
    messenger().simple(this, QStringLiteral("Área de Transferência"),
        QStringLiteral("O diretório da pasta já foi copiado para Área de Transferência"), MsgKind::Success);
}

} // namespace vtx::gui
