#pragma once
// The main window's side of plugins: the start-up steps with their splash texts (pending ".~pvt"
// updates, a ".pvt" named on the command line, loading the active plugins), the "Plugins" menu with
// one submenu per plugin and its "Sobre" box, "Gerenciar Plugins" and "Extensão VTX Apostas", and
// the functions plugin commands call back (sdk/vantrix_plugin.h).

#include "gui/plugins/TKWPluginManager.h"
#include "net/update/TPluginServerVTX.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QMenu;
class QSettings;

namespace vtx::gui {

class Tform_splash;
class Tvantrix_principal;

class PluginHost : public QObject {
    Q_OBJECT
public:
    // Creates the host as a child of the window, runs the start-up steps with the program's
    // arguments and enables the two menu items. The window finds it again with instance().
    static PluginHost* instalar(Tvantrix_principal* window, Tform_splash* splash);
    static PluginHost* instance(const Tvantrix_principal* window);

    PluginHost(Tvantrix_principal* window, Tform_splash* splash);
    ~PluginHost() override;

    // The start-up steps; `arguments` without the program's name.
    void iniciar(const QStringList& arguments);

    TKWPluginManager& manager() { return *m_manager; }
    // The listed plugins and the file names of the active ones, in "Sobre" tag order.
    const TKWPluginList& plugins() const { return m_plugins; }
    const QStringList& arquivos() const { return m_fileNames; }
    // Files moved into "Plugins/falhou" during start-up.
    const QStringList& falhas() const { return m_failures; }
    QString pastaPlugins() const;
    Tvantrix_principal* window() const { return m_window; }

    // "Gerenciar Plugins"; after "Aplicar" the window restarts.
    void G1Click();
    // "Sobre" of the plugin at this tag.
    void AboutPlugin(int tag);
    // "Extensão VTX Apostas".
    void abrirExtensao();
    // The maker's page about the browser extension.
    QString enderecoExtensao() const;
    // The plugin repository of the program's settings ("servidor_plugins", "token_plugins"); the
    // defaults without a window.
    vtx::TPluginServerVTX servidor() const;

    // Tests: the pauses between splash texts, the settings store of the plugin state, and the
    // browser (help pages).
    static void setWait(std::function<void(int)> wait);
    static void setStore(QSettings* store);
    static void setOpenUrl(std::function<void(const QString&)> open);
    static void openUrl(const QString& url);
    // What "Aplicar" does once the state is written; closing the window (which restarts the
    // program) when unset.
    static void setRestart(std::function<void(Tvantrix_principal*)> restart);

private:
    void status(const QString& text, const QColor& colour);
    void wait(int ms);
    void aplicarPendentes();
    void instalarArgumento(const QStringList& arguments);
    void carregar();
    void falhou(const QString& path);
    void adicionarMenu(const TKWPlugin& plugin, int tag);

    Tvantrix_principal* m_window;
    Tform_splash* m_splash;
    std::unique_ptr<TKWPluginManager> m_manager;
    std::unique_ptr<::VtxHost> m_host;
    TKWPluginList m_plugins;
    QStringList m_fileNames;
    QStringList m_failures;
    QMenu* m_menu = nullptr;

public:
    // Buffers behind the texts handed to plugins (valid until the next call of the same function).
    std::string bufEditor, bufName, bufResult, bufFile;
};

} // namespace vtx::gui
