/*
 * Connects plugins to the main window. The constructor fills a VtxHost table of C callbacks whose
 * context is this PluginHost, sets up the manager, and hooks the two menu actions. At start-up,
 * iniciar applies pending updates and any plugin named on the command line (first instance only),
 * then carregar lists the plugins, loads the active ones and builds one submenu for each.
 * Callbacks that return text hand out pointers into the host's string buffers. The static setters
 * keep their hooks in function-local statics; the store hook is read only when a host is
 * constructed.
 */
#include "gui/plugins/PluginHost.h"

#include "../../../sdk/vantrix_plugin.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "gui/dialogs/extension/TFormExtensao.h"
#include "gui/dialogs/plugins/TFormGerenciarPlugin.h"
#include "gui/editor/BetEditor.h"
#include "gui/main/AppStart.h"
#include "gui/main/Tform_splash.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/pages/ModulePage.h"
#include "gui/services/AppContext.h"
#include "net/update/TPluginServerVTX.h"
#include "net/update/TVTXExtensao.h"
#include "store/db/Database.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a free function at file scope.
static void initPluginResources()
{
    Q_INIT_RESOURCE(plugins);
}

namespace vtx::gui {

namespace {

// Empty until setWait; while empty, wait() runs its own event loop.
std::function<void(int)>& waitFn()
{
    static std::function<void(int)> f;
    return f;
}

// Null until setStore; null makes the manager create its own settings store.
QSettings*& storeOverride()
{
    static QSettings* s = nullptr;
    return s;
}

std::function<void(Tvantrix_principal*)>& restartFn()
{
    static std::function<void(Tvantrix_principal*)> f;
    return f;
}

std::function<void(const QString&)>& openUrlFn()
{
    static std::function<void(const QString&)> f;
    return f;
}

const QColor kGreen(0, 128, 0);
const QColor kRed(Qt::red);
const QColor kOrange(0xFF, 0x80, 0x00); // $0080FF as the platform writes colours: blue byte first

// Every callback gets back the host that the constructor put into VtxHost as context.
PluginHost* self(void* context)
{
    return static_cast<PluginHost*>(context);
}

// Null when the host has no parent or its parent is not a Tvantrix_principal.
Tvantrix_principal* windowOf(void* context)
{
    return qobject_cast<Tvantrix_principal*>(self(context)->parent());
}

// Editor of the page now shown, or null when there is no window, page or editor.
BetEditor* shownEditor(void* context)
{
    Tvantrix_principal* w = windowOf(context);
    ModulePage* p = w ? w->page(w->currentPage()) : nullptr;
    return p ? p->currentEditor() : nullptr;
}

// Carriage returns are dropped, so "a\r\nb" reaches the plugin as "a\nb". With no editor the
// plugin gets an empty string, not null.
const char* hostEditorText(void* context)
{
    BetEditor* e = shownEditor(context);
    QString text = e ? e->text() : QString();
    text.remove(QLatin1Char('\r'));
    self(context)->bufEditor = text.toStdString();
    return self(context)->bufEditor.c_str();
}

// The whole text is replaced inside one undo action, so a single undo brings back the old content.
// The result is 0 with no editor or null text, otherwise 1.
int32_t hostSetEditorText(void* context, const char* text)
{
    BetEditor* e = shownEditor(context);
    if (!e || !text)
        return 0;
    e->beginUndoAction();
    e->selectAll(true);
    e->replaceSelectedText(QString::fromUtf8(text));
    e->endUndoAction();
    return 1;
}

// Gives VTX_GAME_NONE when there is no window or the shown page has no game.
int32_t hostCurrentGame(void* context)
{
    Tvantrix_principal* w = windowOf(context);
    const auto game = w ? w->gameOfShownPage() : std::nullopt;
    return game ? *game : VTX_GAME_NONE;
}

const char* hostGameName(void* context, int32_t game)
{
    self(context)->bufName = std::string(gameName(game));
    return self(context)->bufName.c_str();
}

// Builds "contest|date|numbers" from the newest stored draw; contest 2500 gives a string starting
// "2500|". Null for a game without a table, no stored contest, an empty read or contest 0.
const char* hostLastResult(void* context, int32_t game)
{
    const std::string_view table = gameTable(game);
    if (table.empty())
        return nullptr;
    try {
        const int newest = ResultsLimits::NewestContest(Database::connection(Database::kMain), table);
        if (newest <= 0)
            return nullptr;
        TDBResultadoLoterias reader(game, 1);
        const TResultadoSorteio draws = reader.ReadRange(newest, newest);
        if (reader.Found() == 0 || draws.empty() || draws.front().concurso == 0)
            return nullptr;
        const TInfoSorteio& d = draws.front();
        self(context)->bufResult = std::to_string(d.concurso) + "|" + d.data + "|" + d.dezenas;
        return self(context)->bufResult.c_str();
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t hostMessage(void* context, const char* title, const char* text, int32_t kind)
{
    // Kinds outside 1..4 fall back to 1, so 7 is shown as kind 1.
    const int k = kind >= 1 && kind <= 4 ? kind : 1;
    return messenger().simple(windowOf(context), QString::fromUtf8(title ? title : ""),
        QString::fromUtf8(text ? text : ""), static_cast<MsgKind>(k));
}

const char* hostSaveFileName(void* context, const char* caption, const char* filter)
{
    QString folder;
    try {
        // If the documents path cannot be resolved, the folder stays empty and the dialog picks
        // its own start.
        folder = QString::fromStdString(pathToUtf8(documentsFile("Jogos Exportados")));
    } catch (const std::exception&) {
    }
    const QString file = fileDialogs().saveFileName(windowOf(context), QString::fromUtf8(caption ? caption : ""),
        folder, QString::fromUtf8(filter ? filter : ""));
    // A cancelled dialog gives the plugin null.
    if (file.isEmpty())
        return nullptr;
    self(context)->bufFile = file.toStdString();
    return self(context)->bufFile.c_str();
}

// Null data is accepted only with size 0, which writes an empty file.
int32_t hostWriteFile(void*, const char* path, const char* data, uint32_t size)
{
    if (!path || (!data && size > 0))
        return 0;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile out(QString::fromUtf8(path));
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    if (size > 0 && out.write(data, qint64(size)) != qint64(size)) {
        out.cancelWriting();
        return 0;
    }
    return out.commit() ? 1 : 0;
}

} // namespace

void PluginHost::setWait(std::function<void(int)> wait)
{
    waitFn() = std::move(wait);
}

void PluginHost::setStore(QSettings* store)
{
    storeOverride() = store;
}

void PluginHost::setOpenUrl(std::function<void(const QString&)> open)
{
    openUrlFn() = std::move(open);
}

void PluginHost::setRestart(std::function<void(Tvantrix_principal*)> restart)
{
    restartFn() = std::move(restart);
}

void PluginHost::openUrl(const QString& url)
{
    // The test hook wins over the system browser.
    if (openUrlFn())
        openUrlFn()(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

PluginHost* PluginHost::instalar(Tvantrix_principal* window, Tform_splash* splash)
{
    auto* host = new PluginHost(window, splash);
    // The program name is dropped, and so is "--self-test", so the flag is never taken as a plugin
    // path.
    QStringList args = QCoreApplication::arguments().mid(1);
    args.removeAll(QStringLiteral("--self-test"));
    host->iniciar(args);
    return host;
}

PluginHost* PluginHost::instance(const Tvantrix_principal* window)
{
    // Finds the host only as a direct child, which holds because the constructor parents it to the
    // window.
    return window ? window->findChild<PluginHost*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

PluginHost::PluginHost(Tvantrix_principal* window, Tform_splash* splash)
    : QObject(window)
    , m_window(window)
    , m_splash(splash)
    , m_manager(std::make_unique<TKWPluginManager>())
    , m_host(std::make_unique<VtxHost>())
{
    initPluginResources();
    // The callback table filled next starts with its own size and the interface level, then this
    // host as context.
    setObjectName(QStringLiteral("plugin_host"));
    *m_host = VtxHost { sizeof(VtxHost), VTX_PLUGIN_INTERFACE_LEVEL, this, hostEditorText, hostSetEditorText,
        hostCurrentGame, hostGameName, hostLastResult, hostMessage, hostSaveFileName, hostWriteFile };
    m_manager->setSoftwareName(QStringLiteral("Vantrix Studio"));
    m_manager->setFolder(pastaPlugins());
    m_manager->setMask(QStringLiteral("*.pvt"));
    // The store hook is read only here, so a later setStore does not reach this manager.
    m_manager->setStore(storeOverride());
    m_manager->setHost(m_host.get());
    // Files the manager cannot read while listing are moved aside and remembered for the start-up
    // message.
    m_manager->setFailureCallback([this](const QString& path) { falhou(path); });

    // Without a window there is no menu to fill and no actions to enable.
    if (m_window) {
        m_menu = m_window->findChild<QMenu*>(QStringLiteral("menu_plugins"));
        if (QAction* g1 = m_window->action(QStringLiteral("menu_gerenciar_plugins"))) {
            g1->setEnabled(true);
            connect(g1, &QAction::triggered, this, &PluginHost::G1Click);
        }
        if (QAction* extension = m_window->action(QStringLiteral("menu_extensao_vtx"))) {
            extension->setEnabled(true);
            connect(extension, &QAction::triggered, this, &PluginHost::abrirExtensao);
        }
    }
}

PluginHost::~PluginHost() = default;

QString PluginHost::pastaPlugins() const
{
    try {
        // Trailing slash because the manager builds paths as folder + file name. It is empty when
        // the data path fails, and iniciar then stops early.
        return QString::fromStdString(pathToUtf8(dataFile("Plugins"))) + QLatin1Char('/');
    } catch (const std::exception&) {
        return {};
    }
}

void PluginHost::status(const QString& text, const QColor& colour)
{
    if (m_splash)
        m_splash->setStatus(text, colour, false);
}

// While the test hook is set, no real pause happens.
void PluginHost::wait(int ms)
{
    if (waitFn()) {
        waitFn()(ms);
        return;
    }
    // The splash keeps painting while the text stays readable.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // User input is held back during the pause while repaints still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PluginHost::iniciar(const QStringList& arguments)
{
    status(QStringLiteral("Verificando plugins ... Aguarde "), Qt::black);
    // With no folder, nothing is loaded and no plugin submenus appear.
    if (m_manager->folder().isEmpty())
        return;
    // A second copy of the program never replaces or installs plugin files.
    if (!outra_instancia) {
        aplicarPendentes();
        instalarArgumento(arguments);
    }
    carregar();
    // One message lists every file that was moved aside, by file name only.
    if (!m_failures.isEmpty()) {
        QStringList names;
        for (const QString& f : m_failures)
            names << QFileInfo(f).fileName();
        messenger().simple(m_window, QStringLiteral("Plugin"),
            QStringLiteral("Não foi possível carregar o(s) plugin(s) abaixo. O(s) arquivo(s) foi(ram) movido(s) para a "
                           "pasta \"Plugins\\%1\" e nada foi apagado:\n\n%2")
                .arg(TKWPluginManager::failedFolderName(), names.join(QLatin1Char('\n'))),
            MsgKind::Error);
    }
}

// Each "name.~pvt" replaces "name.pvt"; "calc.~pvt" gives completeBaseName "calc", so it becomes
// "calc.pvt".
void PluginHost::aplicarPendentes()
{
    const QDir dir(m_manager->folder());
    for (const QString& name : dir.entryList({ QStringLiteral("*.~pvt") }, QDir::Files | QDir::Hidden, QDir::Name)) {
        status(QStringLiteral("Atualizando plugin ") + name, kGreen);
        wait(1000);
        const QString pending = dir.filePath(name);
        const QString target = dir.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".pvt"));
        // The old file goes only once the new one can take its place.
        const QString old = target + QStringLiteral(".anterior");
        // A leftover ".anterior" from an earlier run is cleared so the rename to it can succeed.
        QFile::remove(old);
        const bool hadOld = QFileInfo::exists(target);
        // ok when there was nothing to replace, or the current file was moved to ".anterior".
        bool ok = !hadOld || QFile::rename(target, old);
        if (ok && !QFile::rename(pending, target)) {
            // If the pending file cannot move in, the old file goes back under its own name.
            if (hadOld)
                QFile::rename(old, target);
            ok = false;
        }
        if (ok) {
            QFile::remove(old);
            status(QStringLiteral("Plugin atualizado com sucesso"), kGreen);
            wait(500);
        } else {
            status(QStringLiteral("Erro na atualização do plugin"), kRed);
            wait(2000);
        }
    }
}

void PluginHost::instalarArgumento(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    // Only the first argument counts. It must be an existing file whose suffix is "pvt" in any
    // case ("A.PVT" passes).
    const QFileInfo file(arguments.first());
    if (!file.isFile() || file.suffix().compare(QStringLiteral("pvt"), Qt::CaseInsensitive) != 0)
        return;
    const QString folder = QFileInfo(m_manager->folder()).canonicalFilePath();
    // Canonical paths make a file already inside the plugins folder count as installed, even when
    // it was reached by another path.
    if (QFileInfo(file.absolutePath()).canonicalFilePath() != folder) {
        status(QStringLiteral("Instalando plugin ") + file.fileName(), kGreen);
        wait(1000);
        if (m_manager->Install(file.absoluteFilePath(), true)) {
            status(QStringLiteral("Plugin instalado com sucesso "), kGreen);
            wait(2000);
        } else {
            status(QStringLiteral("Erro ao instalar o plugin ") + file.fileName(), kRed);
            wait(2000);
        }
    } else {
        status(QStringLiteral("O plugin ") + file.fileName() + QStringLiteral(" já está instalado"), kOrange);
        wait(2000);
    }
}

void PluginHost::falhou(const QString& path)
{
    // Keeps the original path when the move fails.
    const QString moved = m_manager->moveAside(path);
    m_failures << (moved.isEmpty() ? path : moved);
}

void PluginHost::carregar()
{
    try {
        m_plugins = m_manager->List();
    } catch (const PluginError&) {
        m_plugins.clear();
    }
    m_fileNames.clear();
    TKWPluginList shown;
    for (const TKWPlugin& p : m_plugins) {
        // Inactive plugins stay in the list for the manager window but are neither loaded nor
        // given a tag.
        if (!p.active) {
            shown << p;
            continue;
        }
        m_fileNames << p.fileName;
        // Tags count only active plugins: with inactive A and active B and C, B gets 0 and C gets
        // 1. Failed files still take their slot, so each tag stays an index into m_fileNames.
        const int tag = int(m_fileNames.size()) - 1;
        if (p.interfaceLevel != TKWPluginManager::kInterfaceLevel) {
            status(QStringLiteral("Plugin incompatível ") + p.fileName, kRed);
            // Failed files are left out of the shown list.
            falhou(m_manager->folder() + p.fileName);
            wait(2000);
        } else if (m_manager->LoadPlugin(p.fileName)) {
            status(QStringLiteral("Carregando plugin ") + p.fileName, Qt::black);
            adicionarMenu(p, tag);
            shown << p;
        } else {
            status(QStringLiteral("Erro ao carregar o plugin ") + p.fileName, kRed);
            falhou(m_manager->folder() + p.fileName);
            wait(2000);
        }
    }
    // The manager window lists what is still in the folder.
    m_plugins = shown;
}

void PluginHost::adicionarMenu(const TKWPlugin& plugin, int tag)
{
    // With no "menu_plugins" menu, a loaded plugin gets no submenu.
    if (!m_menu)
        return;
    // A separator goes in only before the first plugin submenu.
    if (m_menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        m_menu->addSeparator();
    QMenu* sub = m_menu->addMenu(plugin.icon, plugin.name);
    sub->setObjectName(QStringLiteral("menu_plugin_%1").arg(tag));
    int n = 0;
    // Commands() returns the commands of the most recent LoadPlugin, so this must run right after
    // that plugin loaded, as carregar does.
    for (const TKWPluginActions& c : m_manager->Commands()) {
        QAction* a = sub->addAction(c.icon, c.caption);
        a->setObjectName(QStringLiteral("plugin_%1_comando_%2").arg(tag).arg(n++));
        // The handler is copied so the slot does not refer to the loop variable.
        const auto handler = c.handler;
        connect(a, &QAction::triggered, this, [handler] { handler(); });
    }
    sub->addSeparator();
    QAction* about = sub->addAction(QStringLiteral("Sobre"));
    about->setObjectName(QStringLiteral("plugin_%1_sobre").arg(tag));
    about->setData(tag);
    connect(about, &QAction::triggered, this, [this, tag] { AboutPlugin(tag); });
}

void PluginHost::AboutPlugin(int tag)
{
    // Tags from outside m_fileNames do nothing.
    if (tag < 0 || tag >= m_fileNames.size())
        return;
    TKWPlugin p;
    try {
        // The info is read again from the file. A file that no longer reads shows no box.
        p = m_manager->ReadInfo(m_manager->folder() + m_fileNames.at(tag));
    } catch (const PluginError&) {
        return;
    }
    const int answer = messenger().buttonLinks(m_window, p.name,
        QStringLiteral("Versão: ") + p.version + QStringLiteral("\n\nDescrição: ") + p.description
            + QStringLiteral("\n\nDesenvolvedor: ") + p.developer,
        MsgKind::Success,
        { ButtonLink { QStringLiteral("Ajuda / Suporte"), QStringLiteral("Abre uma página de ajuda referente ao plugin") } });
    // Only answer 200 opens the plugin's help page, at the site's "/plugins/" followed by its help
    // key.
    if (answer == 200) {
        QString site = m_window ? TPluginServerVTX::siteUrl(m_window->iniConfig()) : QString();
        openUrl(site + QStringLiteral("/plugins/") + p.helpKey);
    }
}

void PluginHost::G1Click()
{
    TFormGerenciarPlugin form(*this, m_window);
    // Nothing changes unless the dialog is accepted and a window exists.
    if (form.exec() != QDialog::Accepted || !m_window)
        return;
    m_window->reiniciar_programa = true;
    // A state that fails to apply is skipped so the remaining ones are still written.
    for (const auto& [id, state] : form.estados()) {
        try {
            if (state == TFormGerenciarPlugin::kAtivo)
                m_manager->Activate(id);
            else if (state == TFormGerenciarPlugin::kInativo)
                m_manager->Deactivate(id);
            else if (state == TFormGerenciarPlugin::kDeletar)
                m_manager->MarkUninstall(id);
        } catch (const PluginError&) {
        }
    }
    // The restart hook replaces closing the window when it is set.
    if (restartFn())
        restartFn()(m_window);
    else
        m_window->close();
}

QString PluginHost::enderecoExtensao() const
{
    // Falls back to the default site when there is no window.
    return (m_window ? TPluginServerVTX::siteUrl(m_window->iniConfig()) : QString::fromLatin1(TPluginServerVTX::kDefaultSite))
        + QStringLiteral("/extensao");
}

void PluginHost::abrirExtensao()
{
    // Without a window, the extension uses the default base address.
    const QString base = m_window ? TVTXExtensao::baseUrl(m_window->iniConfig()) : QString::fromLatin1(TPluginServerVTX::kDefaultBase);
    TFormExtensao window(TVTXExtensao(TVTXExtensao::pastaPadrao(), base), enderecoExtensao(), m_window);
    window.exec();
}

vtx::TPluginServerVTX PluginHost::servidor() const
{
    if (m_window)
        return vtx::TPluginServerVTX(vtx::TPluginServerVTX::baseUrl(m_window->iniConfig()),
            vtx::TPluginServerVTX::token(m_window->iniConfig()));
    return vtx::TPluginServerVTX(QString::fromLatin1(vtx::TPluginServerVTX::kDefaultBase),
        QString::fromLatin1(vtx::TPluginServerVTX::kDefaultToken));
}

} // namespace vtx::gui
