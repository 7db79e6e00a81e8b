#pragma once
// Plugin files (".pvt" shared libraries, see sdk/vantrix_plugin.h): reading their information
// record, listing and loading them, installing them into the plugins folder, and their per-user
// state ("Active", "Uninstall", "FileName") in the settings store under "Plugins/<id>".
//
// A library is only ever loaded from the plugins folder: its information is read from a private copy
// in a subfolder there, and only plugins of the folder itself are loaded for their commands.

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

class QLibrary;
class QSettings;
struct VtxHost;

namespace vtx::gui {

// The one error kind of the manager; its texts are the manager's own ("DirPlugins is blank", ...).
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TKWPlugin {
    QString id;
    QString fileName; // without folder
    QString name;
    QString description;
    QString version;
    QString date;
    int versionNumber = 0;
    QString developer;
    QIcon icon;
    bool active = true;
    int imageIndex = -1; // position of the icon in the manager's image list
    int interfaceLevel = 0;
    QString helpKey;
};
using TKWPluginList = QList<TKWPlugin>;

struct TKWPluginActions {
    QString caption;
    std::function<void()> handler;
    int imageIndex = -1;
    QIcon icon;
};
using TKWPluginActionsList = QList<TKWPluginActions>;

class TKWPluginManager {
public:
    static constexpr int kInterfaceLevel = 15;

    TKWPluginManager();
    ~TKWPluginManager(); // unloads the libraries it loaded
    TKWPluginManager(const TKWPluginManager&) = delete;
    TKWPluginManager& operator=(const TKWPluginManager&) = delete;

    void setFolder(const QString& folder); // a trailing "/" is added
    QString folder() const { return m_folder; }
    void setMask(const QString& mask) { m_mask = mask; }
    void setSoftwareName(const QString& name) { m_software = name; }
    // The settings store of the state; null: the user's store of the software name.
    void setStore(QSettings* store) { m_store = store; }
    // Called with the full path of a file that cannot be read or loaded while listing.
    void setFailureCallback(std::function<void(const QString&)> callback) { m_failure = std::move(callback); }
    // What plugin commands receive; must outlive the manager's commands.
    void setHost(const VtxHost* host) { m_host = host; }
    // The image list icons are appended to (the menu's and the manager window's pictures).
    const QList<QIcon>& images() const { return m_images; }
    int addImage(const QIcon& icon);

    // Loads the library, copies its record and unloads it. Throws PluginError.
    TKWPlugin ReadInfo(const QString& path);
    TKWPluginList List();
    bool LoadPlugin(const QString& fileName);
    TKWPluginActionsList Commands() const;
    int loadedCount() const { return m_loadedCount; }
    const QStringList& fileNames() const { return m_fileNames; }

    bool Install(const QString& source, bool activate);
    bool IsInstalled(const QString& id);
    bool IsInstalledFile(const QString& path);
    bool IsActive(const QString& id);
    void Activate(const QString& id);
    void Deactivate(const QString& id);
    void MarkUninstall(const QString& id);
    bool IsMarkedUninstall(const QString& id);
    bool Register(const QString& fileName);

    // The plugins folder's subfolder that a refused or broken plugin file is moved into.
    static QString failedFolderName() { return QStringLiteral("falhou"); }
    // Moves a file of the plugins folder into "falhou" (a free name is chosen there); returns the
    // new path, empty when it could not be moved. Never deletes.
    QString moveAside(const QString& path) const;

private:
    QSettings& store();
    QString key(const QString& id, const char* value) const;
    void needFolder() const;
    TKWPlugin readLoaded(QLibrary& library, const QString& path);

    QString m_folder;
    QString m_mask;
    QString m_software;
    QSettings* m_store = nullptr;
    std::unique_ptr<QSettings> m_ownStore;
    std::function<void(const QString&)> m_failure;
    const VtxHost* m_host = nullptr;
    QList<QIcon> m_images;
    QStringList m_fileNames;
    TKWPluginActionsList m_commands;
    int m_loadedCount = 0;
    std::map<QString, std::unique_ptr<QLibrary>> m_loaded;
};

} // namespace vtx::gui
