#include "gui/dialogs/plugins/TFormGerenciarPlugin.h"

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/plugins/TFormRepositorioPlugins.h"
#include "gui/plugins/PluginHost.h"
#include "gui/services/AppContext.h"
#include "gui/services/TLoadingWait.h"
#include "net/update/SafeDownload.h"
#include "net/update/TPluginServerVTX.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QIcon statusIcon(int status)
{
    switch (status) {
    case TFormGerenciarPlugin::kAtivo:
        return QIcon(QStringLiteral(":/plugins/ativo.svg"));
    case TFormGerenciarPlugin::kInativo:
        return QIcon(QStringLiteral(":/plugins/inativo.svg"));
    default:
        return QIcon(QStringLiteral(":/plugins/deletar.svg"));
    }
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormGerenciarPlugin::TFormGerenciarPlugin(PluginHost& host, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("TFormGerenciarPlugin"));
    setWindowTitle(QStringLiteral("Gerenciar Plugins"));

    auto* header = new QLabel(QStringLiteral("<b>Gerenciar Plugins</b><br>Instale, ative e desative os plugins do "
                                             "Vantrix Studio. Toda alteração só vale depois que o programa é reiniciado."),
        this);
    header->setObjectName(QStringLiteral("PnlCabecalho"));
    header->setWordWrap(true);

    m_grid = new QTableWidget(0, kColumns, this);
    m_grid->setObjectName(QStringLiteral("NxGrdPlugins"));
    m_grid->setHorizontalHeaderLabels({ QString(), QStringLiteral(" Plugin"), QStringLiteral(" Versão"), QStringLiteral(" Data"),
        QStringLiteral(" Autor"), QString(), QString(), QString(), QString() });
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    for (int c : { NxColDescricao, NxColID, NxColVersaoID })
        m_grid->setColumnHidden(c, true);
    m_grid->horizontalHeader()->setSectionResizeMode(NxColPlugin, QHeaderView::Stretch);
    m_grid->setColumnWidth(NxColLogo, 32);
    m_grid->setColumnWidth(NxColStatus, 40);
    m_grid->setColumnWidth(NxColVersao, 70);
    m_grid->setColumnWidth(NxColData, 90);
    m_grid->setColumnWidth(NxColAutor, 130);

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("LblLbTotalPlugins"));
    m_descricao = new QLabel(this);
    m_descricao->setObjectName(QStringLiteral("LblDescricao"));
    m_descricao->setWordWrap(true);
    m_descricao->setMinimumHeight(40);

    auto* instalar = button(this, "RzBtnMnInstalar", QStringLiteral("Instalar Plugins"));
    auto* menu = new QMenu(instalar);
    menu->setObjectName(QStringLiteral("MnInstalar"));
    QAction* viaArquivo = menu->addAction(QStringLiteral("Via Arquivo PVT"));
    viaArquivo->setObjectName(QStringLiteral("MnViaArquivo"));
    QAction* viaRepositorio = menu->addAction(QStringLiteral("Via Repositório Plugins On-Line"));
    viaRepositorio->setObjectName(QStringLiteral("MnViaRepositorio"));
    instalar->setMenu(menu);
    auto* update = button(this, "RzBtnUpdate", QStringLiteral("Atualizar Plugins"));
    m_ativar = button(this, "RzBtnAtivar", QStringLiteral("Ativar Plugin"));
    m_desativar = button(this, "RzBtnDesativar", QStringLiteral("Desativar Plugin"));
    m_deletar = button(this, "RzBtnDeletar", QStringLiteral("Deletar"));
    m_deletar->setToolTip(QStringLiteral("Deletar Plugin"));
    auto* aplicarButton = button(this, "RzBtnAplicar", QStringLiteral("Aplicar"));
    auto* fechar = button(this, "RzBtnFechar", QStringLiteral("Fechar"));

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : { instalar, update })
        tools->addWidget(b);
    tools->addStretch(1);
    for (QPushButton* b : { m_ativar, m_desativar, m_deletar })
        tools->addWidget(b);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_total);
    bottom->addStretch(1);
    bottom->addWidget(aplicarButton);
    bottom->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(tools);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_descricao);
    layout->addLayout(bottom);
    resize(720, 440);

    for (const TKWPlugin& p : m_host.plugins()) {
        if (p.interfaceLevel != TKWPluginManager::kInterfaceLevel)
            continue;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        const QString texts[kColumns] = { QString(), p.name, p.version, p.date, p.developer, QString(), p.description, p.id,
            QString::number(p.versionNumber) };
        for (int c = 0; c < kColumns; ++c)
            m_grid->setItem(row, c, new QTableWidgetItem(texts[c]));
        m_grid->item(row, NxColLogo)->setIcon(p.icon);
        setStatus(row, p.active ? kAtivo : kInativo);
    }
    totais();
    selecionado();

    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &TFormGerenciarPlugin::selecionado);
    connect(m_ativar, &QPushButton::clicked, this, &TFormGerenciarPlugin::ativar);
    connect(m_desativar, &QPushButton::clicked, this, &TFormGerenciarPlugin::desativar);
    connect(m_deletar, &QPushButton::clicked, this, &TFormGerenciarPlugin::deletar);
    connect(aplicarButton, &QPushButton::clicked, this, &TFormGerenciarPlugin::aplicar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(viaArquivo, &QAction::triggered, this, &TFormGerenciarPlugin::instalarViaArquivo);
    connect(viaRepositorio, &QAction::triggered, this, &TFormGerenciarPlugin::instalarViaRepositorio);
    connect(update, &QPushButton::clicked, this, &TFormGerenciarPlugin::atualizarPlugins);
}

TFormGerenciarPlugin::~TFormGerenciarPlugin() = default;

void TFormGerenciarPlugin::setStatus(int row, int value)
{
    QTableWidgetItem* item = m_grid->item(row, NxColStatus);
    item->setData(Qt::UserRole, value);
    item->setIcon(statusIcon(value));
}

int TFormGerenciarPlugin::status(int row) const
{
    return m_grid->item(row, NxColStatus)->data(Qt::UserRole).toInt();
}

void TFormGerenciarPlugin::totais()
{
    m_total->setText(QStringLiteral("Total de Plugin(s): %1").arg(m_grid->rowCount()));
}

void TFormGerenciarPlugin::selecionado()
{
    const int row = m_grid->currentRow();
    const bool any = row >= 0 && !m_grid->selectedItems().isEmpty();
    m_ativar->setEnabled(any && status(row) == kInativo);
    m_desativar->setEnabled(any && status(row) == kAtivo);
    m_deletar->setEnabled(any);
    m_descricao->setText(any ? m_grid->item(row, NxColDescricao)->text() : QString());
}

void TFormGerenciarPlugin::ativar()
{
    if (m_grid->currentRow() < 0)
        return;
    setStatus(m_grid->currentRow(), kAtivo);
    selecionado();
}

void TFormGerenciarPlugin::desativar()
{
    if (m_grid->currentRow() < 0)
        return;
    setStatus(m_grid->currentRow(), kInativo);
    selecionado();
}

void TFormGerenciarPlugin::deletar()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    if (messenger().simple(this, QStringLiteral("Plugin"),
            QStringLiteral("Ao remover este plugin, o arquivo será removido. Tem certeza que deseja continuar?"),
            MsgKind::Question)
        != MsgYes)
        return;
    setStatus(row, kDeletar);
    selecionado();
}

void TFormGerenciarPlugin::aplicar()
{
    messenger().simple(this, QStringLiteral("Plugin"),
        QStringLiteral("Para que essas alterações tenham sucesso, o sistema vai ser programado para ser reniciado"),
        MsgKind::Notice);
    accept();
}

QList<QPair<QString, int>> TFormGerenciarPlugin::estados() const
{
    QList<QPair<QString, int>> out;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        out.append({ m_grid->item(r, NxColID)->text(), status(r) });
    return out;
}

bool TFormGerenciarPlugin::adicionarLinha(const QString& path)
{
    TKWPlugin p;
    try {
        p = m_host.manager().ReadInfo(path);
    } catch (const std::exception&) {
        return false;
    }
    int row = -1;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (m_grid->item(r, NxColID)->text() == p.id)
            row = r;
    if (row < 0) {
        row = m_grid->rowCount();
        m_grid->insertRow(row);
        for (int c = 0; c < kColumns; ++c)
            m_grid->setItem(row, c, new QTableWidgetItem);
    }
    const QString texts[kColumns] = { QString(), p.name, p.version, p.date, p.developer, QString(), p.description, p.id,
        QString::number(p.versionNumber) };
    for (int c = 0; c < kColumns; ++c)
        m_grid->item(row, c)->setText(texts[c]);
    m_grid->item(row, NxColLogo)->setIcon(p.icon);
    setStatus(row, m_host.manager().IsActive(p.id) ? kAtivo : kInativo);
    m_grid->selectRow(row);
    totais();
    selecionado();
    return true;
}

void TFormGerenciarPlugin::instalarViaArquivo()
{
    const QString file = fileDialogs().openFileName(
        this, QStringLiteral("Instalar Plugin"), {}, QStringLiteral("Plugin Vantrix Studio (*.pvt)"));
    if (file.isEmpty())
        return;
    TKWPluginManager& manager = m_host.manager();
    if (manager.IsInstalledFile(file)) {
        messenger().simple(this, QStringLiteral("Plugin"),
            QStringLiteral("Este plugin já está instalado no sistema. \n\nPara instalá - lo novamente, feche o programa e "
                           "clique duas vezes sobre o arquivo do plugin"),
            MsgKind::Notice);
        return;
    }
    TKWPlugin p;
    try {
        p = manager.ReadInfo(file);
    } catch (const std::exception&) {
    }
    if (!manager.Install(file, true)) {
        messenger().simple(
            this, QStringLiteral("Plugin"), QStringLiteral("Ocorreu erro ao instalar o plugin %1").arg(p.name), MsgKind::Error);
        return;
    }
    if (!adicionarLinha(manager.folder() + QFileInfo(file).fileName())) {
        messenger().simple(this, QStringLiteral("Plugin"),
            QStringLiteral("Ocorreu um erro ao adicionar o plugin %1").arg(p.name), MsgKind::Error);
        return;
    }
    messenger().simple(this, QStringLiteral("Instalação Plugin"),
        QStringLiteral("O Plugin %1 foi instalado com sucesso. É necessário reiniciar o sistema para concluir a "
                       "instalação\n\nVersão: %2\n\nDescrição: %3\n\nDesenvolvedor: %4")
            .arg(p.name, p.version, p.description, p.developer),
        MsgKind::Success);
}

vtx::TPluginServerVTX TFormGerenciarPlugin::servidor() const
{
    return m_host.servidor();
}

void TFormGerenciarPlugin::instalarViaRepositorio()
{
    TFormRepositorioPlugins repository(*this, this);
    repository.exec();
}

void TFormGerenciarPlugin::atualizarPlugins()
{
    if (m_grid->rowCount() == 0) {
        messenger().simple(this, QStringLiteral("Plugin"), QStringLiteral("Não existem plugins instalados para atualizações"),
            MsgKind::Notice);
        return;
    }
    const vtx::TPluginServerVTX server = servidor();
    TKWPluginManager& manager = m_host.manager();
    bool updated = false;
    bool problem = false;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QString id = m_grid->item(row, NxColID)->text();
        const QString name = m_grid->item(row, NxColPlugin)->text();
        vtx::TInfoPluginServer detail;
        {
            TLoadingWait wait;
            wait.show(QStringLiteral("Verificando Plugin %1 ...").arg(name));
            try {
                detail = server.Detail(id);
            } catch (const std::exception&) {
                wait.close();
                messenger().simple(this, QStringLiteral("Servidor Plugin"),
                    QStringLiteral("Ocorreu um erro com a comunicação com o servidor de plugin. Verifique se existe uma "
                                   "conexão ativa com a internet"),
                    MsgKind::Error);
                return;
            }
        }
        if (m_grid->item(row, NxColVersaoID)->text().toInt() >= detail.versionId)
            continue;
        const QString fileName = vtx::TPluginServerVTX::nomeArquivo(detail.linkDownload);
        if (fileName.isEmpty())
            continue;
        const QString target = manager.folder() + QFileInfo(fileName).completeBaseName() + QStringLiteral(".~pvt");
        vtx::DownloadResult got;
        {
            TLoadingWait wait;
            wait.show(QStringLiteral("Baixando Plugin .. Aguarde"));
            got = vtx::SafeDownload::baixar(detail.linkDownload, target, detail.sha256);
        }
        if (!got.ok) {
            problem = true;
            messenger().simple(this, QStringLiteral("Plugin"),
                QStringLiteral("A atualização do plugin %1 não foi baixada: %2").arg(name, got.erro), MsgKind::Error);
            continue;
        }
        // The file must be the same plugin: a mistaken entry never replaces another plugin.
        TKWPlugin fresh;
        bool same = false;
        try {
            fresh = manager.ReadInfo(target);
            same = fresh.id == id && fresh.interfaceLevel == TKWPluginManager::kInterfaceLevel;
        } catch (const std::exception&) {
        }
        if (!same || !adicionarLinha(target)) {
            QFile::remove(target);
            problem = true;
            messenger().simple(
                this, QStringLiteral("Plugin"), QStringLiteral("Ocorreu um erro ao adicionar o plugin %1").arg(name), MsgKind::Error);
            continue;
        }
        updated = true;
        messenger().simple(this, QStringLiteral("Atualização Plugin"),
            QStringLiteral("O Plugin %1 foi atualizado com sucesso. É necessário reiniciar o sistema para concluir a "
                           "atualização\n\nVersão: %2\n\nData: %3")
                .arg(fresh.name, fresh.version, fresh.date),
            MsgKind::Success);
    }
    if (!updated && !problem)
        messenger().simple(this, QStringLiteral("Plugin"), QStringLiteral("Todos os plugins já estão atualizados"), MsgKind::Notice);
}

} // namespace vtx::gui
