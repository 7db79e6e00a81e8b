/*
 * Loads plugin libraries from one folder and keeps each plugin's state ("FileName", "Active",
 * "Uninstall") in a settings store under "Plugins/<id>/". Reading a plugin's info copies the file
 * to a fresh name, loads the copy, calls its exported InfoPlugin, then unloads and deletes it.
 * List reads every file matching the mask, deletes files marked for uninstall and registers the
 * rest. LoadPlugin keeps a library loaded until destruction and replaces the command list. Store
 * calls need the software name, folder calls need the folder, and Commands needs a successful
 * LoadPlugin first.
 */
#include "gui/plugins/TKWPluginManager.h"

#include "../../../sdk/vantrix_plugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <QSettings>
#include <QUuid>

namespace vtx::gui {

namespace {

QString text(const char* s)
{
    // A null C string becomes a null QString.
    return s ? QString::fromUtf8(s) : QString();
}

QIcon iconOf(const VtxPluginInfo& info, const char* name)
{
    // Returns the first icon whose name matches. The result is an empty icon when none matches or
    // the PNG does not decode.
    if (!name || !info.icons || info.icon_count <= 0)
        return {};
    for (int i = 0; i < info.icon_count; ++i) {
        const VtxPluginIcon& icon = info.icons[i];
        if (icon.name && icon.png && qstrcmp(icon.name, name) == 0) {
            const QImage image = QImage::fromData(icon.png, int(icon.size), "PNG");
            return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
        }
    }
    return {};
}

const VtxPluginInfo* infoOf(QLibrary& library)
{
    // A missing export and a null result both throw PluginError, so callers treat both as an
    // unreadable plugin.
    auto fn = reinterpret_cast<VtxInfoPluginFunction>(library.resolve("InfoPlugin"));
    if (!fn)
        throw PluginError("InfoPlugin not found");
    const VtxPluginInfo* info = fn();
    if (!info)
        throw PluginError("InfoPlugin returned nothing");
    return info;
}

} // namespace

TKWPluginManager::TKWPluginManager() = default;

TKWPluginManager::~TKWPluginManager()
{
    // Commands are cleared before unloading because their handlers call functions inside the
    // libraries.
    m_commands.clear();
    for (auto& [path, library] : m_loaded)
        library->unload();
}

void TKWPluginManager::setFolder(const QString& folder)
{
    // Stored absolute with a trailing slash, so paths can be built as folder + name; "Plugins"
    // becomes "<cwd>/Plugins/".
    m_folder = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

int TKWPluginManager::addImage(const QIcon& icon)
{
    m_images.append(icon);
    // Returns the index of the appended icon; the list only grows.
    return int(m_images.size()) - 1;
}

QSettings& TKWPluginManager::store()
{
    // Without a software name nothing can be stored, even when an external store is set.
    if (m_software.isEmpty())
        throw PluginError("Define Software Root Key");
    if (m_store)
        return *m_store;
    // The own store is created once, on first use, and reused afterwards.
    if (!m_ownStore)
        m_ownStore = std::make_unique<QSettings>(QStringLiteral("Kestwell"), m_software);
    return *m_ownStore;
}

QString TKWPluginManager::key(const QString& id, const char* value) const
{
    // The store reads "/" and "\" as group separators: an ID must stay one key.
    QString safe = id;
    // "%" is escaped first so escapes do not collide: "a/b" becomes "Plugins/a%2Fb/Active", while
    // a literal "a%2Fb" becomes "a%252Fb".
    safe.replace(QLatin1Char('%'), QStringLiteral("%25"));
    safe.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    safe.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return QStringLiteral("Plugins/") + safe + QLatin1Char('/') + QLatin1String(value);
}

void TKWPluginManager::needFolder() const
{
    if (m_folder.isEmpty())
        throw PluginError("DirPlugins is blank");
}

TKWPlugin TKWPluginManager::readLoaded(QLibrary& library, const QString& path)
{
    const VtxPluginInfo* info = infoOf(library);
    TKWPlugin p;
    p.id = text(info->id);
    // A plugin without an ID cannot have state, so it counts as unreadable.
    if (p.id.isEmpty())
        throw PluginError("plugin without ID");
    p.fileName = QFileInfo(path).fileName();
    p.name = text(info->name);
    p.description = text(info->description);
    p.date = text(info->date);
    p.version = text(info->version);
    p.versionNumber = info->version_number;
    p.developer = text(info->developer);
    p.interfaceLevel = info->interface_level;
    p.helpKey = text(info->help_key);
    p.icon = iconOf(*info, "ICON_DLL");
    return p;
}

TKWPlugin TKWPluginManager::ReadInfo(const QString& path)
{
    needFolder();
    // Every reading loads a private copy under a name never used before: a library the system
    // keeps mapped (some can never be unloaded) is then never mistaken for a newer file that took
    // its path, and a file from elsewhere is only ever loaded from inside the plugins folder.
    const QString dir = m_folder + QStringLiteral(".verificar");
    QDir().mkpath(dir);
    const QString staged
        = dir + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".pvt");
    if (!QFile::copy(path, staged))
        throw PluginError("cannot read " + path.toStdString());
    QLibrary library(staged);
    TKWPlugin p;
    try {
        if (!library.load())
            throw PluginError(library.errorString().toStdString());
        p = readLoaded(library, staged);
        // The staged name is random, so the original file name is restored after reading.
        p.fileName = QFileInfo(path).fileName();
        p.imageIndex = addImage(p.icon);
    } catch (...) {
        // On any failure the copy is unloaded and deleted before the exception goes on.
        library.unload();
        QFile::remove(staged);
        throw;
    }
    library.unload();
    QFile::remove(staged);
    return p;
}

TKWPluginList TKWPluginManager::List()
{
    needFolder();
    if (m_mask.isEmpty())
        throw PluginError("Please define extension plugin");
    TKWPluginList list;
    const QDir dir(m_folder);
    const QStringList files = dir.entryList({ m_mask }, QDir::Files | QDir::Hidden, QDir::Name);
    QList<TKWPlugin> kept;
    for (const QString& file : files) {
        const QString path = dir.filePath(file);
        TKWPlugin p;
        try {
            p = ReadInfo(path);
        } catch (const PluginError&) {
            if (m_failure)
                m_failure(path);
            continue;
        }
        // The user chose to remove it; the file goes now that no run has it loaded.
        if (IsMarkedUninstall(p.id)) {
            QFile::remove(path);
            continue;
        }
        kept.append(p);
    }
    // Register reads each kept file a second time, keeping an existing Active value and storing
    // the file name.
    for (TKWPlugin& p : kept) {
        p.active = IsActive(p.id);
        Register(p.fileName);
        list.append(p);
    }
    return list;
}

bool TKWPluginManager::LoadPlugin(const QString& fileName)
{
    // Names with a separator, "." or ".." are refused, so only files lying directly in the folder
    // load.
    if (m_folder.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')) || fileName == QStringLiteral("..") || fileName == QStringLiteral("."))
        return false;
    const QString path = m_folder + fileName;
    auto library = std::make_unique<QLibrary>(path);
    try {
        if (!library->load())
            return false;
        const VtxPluginInfo* info = infoOf(*library);
        // A wrong interface level, or a command count with no command array, refuses the plugin.
        // The library is then unloaded.
        if (info->interface_level != kInterfaceLevel || (info->command_count > 0 && !info->commands))
            throw PluginError("refused");
        TKWPluginActionsList commands;
        for (int i = 0; i < info->command_count; ++i) {
            const VtxPluginCommand& c = info->commands[i];
            TKWPluginActions a;
            a.caption = text(c.caption);
            QIcon icon = iconOf(*info, c.icon);
            // A command without its own icon takes the plugin's "ICON_DLL".
            if (icon.isNull())
                icon = iconOf(*info, "ICON_DLL");
            a.icon = icon;
            a.imageIndex = addImage(icon);
            const VtxCommandFunction fn = c.execute;
            // The handler hands the plugin the host table and does nothing if the function or the
            // host is null.
            a.handler = [this, fn] {
                if (fn && m_host)
                    fn(m_host);
            };
            commands.append(a);
        }
        // Each load overwrites the list, so only the latest plugin's commands remain.
        m_commands = commands;
        ++m_loadedCount;
        m_loaded[path] = std::move(library);
        return true;
    } catch (const std::exception&) {
        library->unload();
        return false;
    }
}

TKWPluginActionsList TKWPluginManager::Commands() const
{
    // Stays an error until some LoadPlugin has succeeded.
    if (m_loadedCount == 0)
        throw PluginError("Not Actions. Call function LoadPlugin first");
    return m_commands;
}

bool TKWPluginManager::Install(const QString& source, bool activate)
{
    needFolder();
    const QString name = QFileInfo(source).fileName();
    const QString dir = m_folder + QStringLiteral(".instalando");
    const QString staged = dir + QLatin1Char('/') + name;
    try {
        QDir().mkpath(m_folder);
        QDir().mkpath(dir);
        // The plugin is copied into ".instalando" and checked there before it replaces the file of
        // the same name.
        QFile::remove(staged);
        if (!QFile::copy(source, staged))
            return false;
        const TKWPlugin p = ReadInfo(staged);
        // A plugin built for another interface would be refused at the next start anyway.
        if (p.interfaceLevel != kInterfaceLevel) {
            QFile::remove(staged);
            return false;
        }
        const QString target = m_folder + name;
        // A target that cannot be removed leaves the install failed and the staged copy deleted.
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            QFile::remove(staged);
            return false;
        }
        if (!QFile::rename(staged, target)) {
            QFile::remove(staged);
            return false;
        }
        if (activate)
            Activate(p.id);
        // Known as installed from now on, not only from the next listing.
        QSettings& s = store();
        s.setValue(key(p.id, "FileName"), name);
        s.sync();
        return true;
    } catch (const std::exception&) {
        // Any exception, including a missing store, removes the staged copy and reports failure.
        QFile::remove(staged);
        return false;
    }
}

bool TKWPluginManager::IsInstalled(const QString& id)
{
    QSettings& s = store();
    const QString file = s.value(key(id, "FileName")).toString();
    // An ID with none of its three keys was never seen, so it is not installed.
    if (!s.contains(key(id, "FileName")) && !s.contains(key(id, "Active")) && !s.contains(key(id, "Uninstall")))
        return false;
    if (s.value(key(id, "Uninstall"), false).toBool())
        return false;
    // Besides the stored name, the file itself must still be in the folder.
    return !file.isEmpty() && !m_folder.isEmpty() && QFileInfo(m_folder + file).isFile();
}

bool TKWPluginManager::IsInstalledFile(const QString& path)
{
    try {
        return IsInstalled(ReadInfo(path).id);
    } catch (const PluginError&) {
        return false;
    }
}

bool TKWPluginManager::IsActive(const QString& id)
{
    // With no stored value, a newly found plugin counts as active.
    return store().value(key(id, "Active"), true).toBool();
}

void TKWPluginManager::Activate(const QString& id)
{
    QSettings& s = store();
    s.setValue(key(id, "Active"), true);
    // Clearing Uninstall lets activation undo a pending removal.
    s.setValue(key(id, "Uninstall"), false);
    s.sync();
}

void TKWPluginManager::Deactivate(const QString& id)
{
    QSettings& s = store();
    s.setValue(key(id, "Active"), false);
    s.sync();
}

void TKWPluginManager::MarkUninstall(const QString& id)
{
    QSettings& s = store();
    s.setValue(key(id, "Uninstall"), true);
    // Also deactivated, so the plugin is not loaded before List deletes its file.
    s.setValue(key(id, "Active"), false);
    s.sync();
}

bool TKWPluginManager::IsMarkedUninstall(const QString& id)
{
    return store().value(key(id, "Uninstall"), false).toBool();
}

bool TKWPluginManager::Register(const QString& fileName)
{
    QSettings& s = store();
    try {
        // Unreadable files are not registered and give false.
        const TKWPlugin p = ReadInfo(m_folder + fileName);
        const bool active = IsActive(p.id);
        s.setValue(key(p.id, "FileName"), fileName);
        s.setValue(key(p.id, "Active"), active);
        s.sync();
        return true;
    } catch (const PluginError&) {
        return false;
    }
}

QString TKWPluginManager::moveAside(const QString& path) const
{
    if (m_folder.isEmpty())
        return {};
    const QString dir = m_folder + failedFolderName();
    if (!QDir().mkpath(dir))
        return {};
    const QFileInfo info(path);
    QString target = dir + QLatin1Char('/') + info.fileName();
    // Existing names get numbered: "x.pvt" becomes "x (2).pvt", then "x (3).pvt".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = dir + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" (%1).").arg(n) + info.suffix();
    // An empty result means the file stayed where it was.
    return QFile::rename(path, target) ? target : QString();
}

} // namespace vtx::gui
