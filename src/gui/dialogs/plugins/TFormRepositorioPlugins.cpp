#include "gui/dialogs/plugins/TFormRepositorioPlugins.h"

#include "gui/dialogs/plugins/TFormGerenciarPlugin.h"
#include "gui/plugins/PluginHost.h"
#include "gui/services/AppContext.h"
#include "gui/services/TLoadingWait.h"
#include "net/update/SafeDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vtx::gui {

namespace {

QLabel* label(QWidget* parent, const QString& text, int points, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QIcon defaultIcon(const PluginHost& host)
{
    const QString file = host.pastaPlugins() + QStringLiteral("icon_default.png");
    if (QFileInfo::exists(file))
        return QIcon(file);
    return QIcon(QStringLiteral(":/plugins/icon_default.svg"));
}

} // namespace

QString TFormRepositorioPlugins::linhaInformacao(const vtx::TInfoPluginServer& info)
{
    if (info.comercial == 0)
        return QStringLiteral("Tamanho: ") + info.size + QStringLiteral(" | Grátis");
    return QStringLiteral("Tamanho: ") + info.size + QStringLiteral(" | Comercial R$ ")
        + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(info.price, 'f', 2);
}

TFormRepositorioPlugins::TFormRepositorioPlugins(TFormGerenciarPlugin& manager, QWidget* parent)
    : QDialog(parent)
    , m_manager(manager)
{
    setObjectName(QStringLiteral("TFormRepositorioPlugins"));
    setWindowTitle(QStringLiteral("Repositório Plugins On-Line"));
    auto* header = new QLabel(QStringLiteral("<b>Repositório Plugins On-Line</b><br>Plugins disponíveis no repositório "
                                             "on-line do Vantrix Studio. Para instalá-los é necessária uma conexão ativa "
                                             "com a internet."),
        this);
    header->setWordWrap(true);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrBoxPlugins"));
    m_scroll->setWidgetResizable(true);
    auto* inner = new QWidget(m_scroll);
    inner->setObjectName(QStringLiteral("TPluginView"));
    inner->setStyleSheet(QStringLiteral("QWidget#TPluginView { background: white; }"));
    m_cards = new QVBoxLayout(inner);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(1);
    m_scroll->setWidget(inner);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(fechar, 0, Qt::AlignRight);
    resize(640, 520);

    {
        TLoadingWait wait;
        wait.show(QStringLiteral("Listando Plugins ... Aguarde"));
        try {
            m_list = m_manager.servidor().List();
        } catch (const std::exception&) {
            m_failed = true;
        }
    }
    for (int i = 0; i < m_list.size(); ++i)
        m_cards->addWidget(card(m_list.at(i), i));
    m_cards->addStretch(1);
}

QWidget* TFormRepositorioPlugins::card(const vtx::TInfoPluginServer& info, int index)
{
    auto* c = new QFrame;
    c->setObjectName(QStringLiteral("card_%1").arg(index));
    c->setAttribute(Qt::WA_Hover);
    c->setAutoFillBackground(true);
    c->setStyleSheet(QStringLiteral("QFrame#card_%1 { background: white; } QFrame#card_%1:hover { background: #EBEBEB; }").arg(index));
    c->installEventFilter(this);

    auto* icon = new QLabel(c);
    icon->setPixmap(defaultIcon(m_manager.host()).pixmap(64, 64));
    icon->setFixedSize(64, 64);
    auto* texts = new QVBoxLayout;
    auto* name = label(c, info.name, 14, true);
    name->setFont([f = name->font()]() mutable {
        f.setFamilies({ QStringLiteral("Segoe UI"), f.family() });
        return f;
    }());
    name->setObjectName(QStringLiteral("LblNome"));
    auto* version = label(c, QStringLiteral("Versão: ") + info.version + QStringLiteral(" - ")
            + info.date.toString(QStringLiteral("dd/MM/yyyy")), 9);
    version->setObjectName(QStringLiteral("LblVersao"));
    auto* description = label(c, info.description, 10);
    description->setObjectName(QStringLiteral("LblDescricao"));
    description->setWordWrap(true);
    auto* line = label(c, linhaInformacao(info), 10, true);
    line->setObjectName(QStringLiteral("LblInformacao"));
    auto* compat = label(c, QStringLiteral("Compatibilidade Versões: ") + info.compatibleVersions, 8);
    compat->setObjectName(QStringLiteral("LblCompatibilidade"));
    for (QLabel* l : { name, version, description, line, compat })
        texts->addWidget(l);

    auto* help = new QToolButton(c);
    help->setObjectName(QStringLiteral("BtnAjuda"));
    help->setIcon(QIcon(QStringLiteral(":/plugins/ajuda.svg")));
    help->setIconSize(QSize(24, 24));
    help->setAutoRaise(true);
    help->setToolTip(QStringLiteral("Suporte/Ajuda ") + info.name);
    connect(help, &QToolButton::clicked, this, [this, index] { ajuda(index); });
    auto* install = new QToolButton(c);
    install->setObjectName(QStringLiteral("BtnInstalar"));
    install->setIconSize(QSize(24, 24));
    install->setAutoRaise(true);
    bool installed = false;
    try {
        installed = m_manager.host().manager().IsInstalled(info.guid);
    } catch (const std::exception&) {
    }
    if (installed) {
        marcarInstalado(install, QStringLiteral("Plugin Instalado"));
    } else {
        install->setIcon(QIcon(QStringLiteral(":/plugins/instalar.svg")));
        install->setToolTip(QStringLiteral("Instala Plugin ") + info.name);
        connect(install, &QToolButton::clicked, this, [this, index] { instalar(index); });
    }
    auto* pictures = new QVBoxLayout;
    pictures->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(install);
    row->addWidget(help);
    pictures->addLayout(row);

    auto* layout = new QHBoxLayout(c);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    layout->addLayout(pictures);
    return c;
}

void TFormRepositorioPlugins::marcarInstalado(QToolButton* button, const QString& hint)
{
    button->disconnect(this);
    button->setIcon(QIcon(QStringLiteral(":/plugins/instalado.svg")));
    button->setToolTip(hint);
    button->setProperty("instalado", true);
}

void TFormRepositorioPlugins::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_failed && !m_shownOnce) {
        m_shownOnce = true;
        QTimer::singleShot(0, this, [this] {
            messenger().simple(this, QStringLiteral("Servidor Plugin"),
                QStringLiteral("Ocorreu um erro com a comunicação com o servidor de plugin. Verifique se existe uma conexão "
                               "ativa com a internet"),
                MsgKind::Error);
            reject();
        });
    }
}

bool TFormRepositorioPlugins::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel scrolls the box by the scroll bar's step wherever the mouse is over a card.
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = m_scroll->verticalScrollBar();
        bar->setValue(bar->value() - (wheel->angleDelta().y() > 0 ? 1 : -1) * bar->singleStep());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormRepositorioPlugins::ajuda(int index)
{
    if (index >= 0 && index < m_list.size() && !m_list.at(index).linkHelp.isEmpty())
        PluginHost::openUrl(m_list.at(index).linkHelp);
}

void TFormRepositorioPlugins::instalar(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    const vtx::TInfoPluginServer& info = m_list.at(index);
    TKWPluginManager& manager = m_manager.host().manager();
    const QString fileName = vtx::TPluginServerVTX::nomeArquivo(info.linkDownload);
    if (fileName.isEmpty() || manager.folder().isEmpty())
        return;
    // The download waits in a folder of its own until it proves to be the plugin the card shows.
    const QString staged = manager.folder() + QStringLiteral(".baixando/") + fileName;
    vtx::DownloadResult got;
    {
        TLoadingWait wait;
        wait.show(QStringLiteral("Download Plugin ... Aguarde"));
        got = vtx::SafeDownload::baixar(info.linkDownload, staged, info.sha256);
    }
    if (!got.ok) {
        messenger().simple(this, QStringLiteral("Plugin"),
            QStringLiteral("O download do plugin %1 não foi concluído: %2").arg(info.name, got.erro), MsgKind::Error);
        return;
    }
    bool same = false;
    try {
        same = manager.ReadInfo(staged).id == info.guid;
    } catch (const std::exception&) {
    }
    const bool installed = same && manager.Install(staged, true);
    QFile::remove(staged);
    if (!installed || !m_manager.adicionarLinha(manager.folder() + fileName)) {
        messenger().simple(
            this, QStringLiteral("Plugin"), QStringLiteral("Ocorreu um erro ao adicionar o plugin %1").arg(info.name), MsgKind::Error);
        return;
    }
    if (auto* c = findChild<QWidget*>(QStringLiteral("card_%1").arg(index)))
        if (auto* button = c->findChild<QToolButton*>(QStringLiteral("BtnInstalar")))
            marcarInstalado(button, QStringLiteral("Plugin já instalado"));
    manager.Activate(info.guid);
    messenger().simple(this, QStringLiteral("Instalação Plugin"),
        QStringLiteral("O Plugin %1 foi instalado com sucesso. É necessário reiniciar o sistema para concluir a instalação")
            .arg(info.name),
        MsgKind::Success);
}

} // namespace vtx::gui
