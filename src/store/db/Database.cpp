/*
 * Keeps a process-wide registry from logical names to a file or the in-memory database, guarded by
 * one mutex, and a per-thread table of the Qt connections each thread opened under those names.
 * connection() copies the binding under the lock, then reuses the thread's connection while it
 * still matches that binding, or drops it and opens a fresh one through openFile() or
 * openMemory(), both ending in openChecked(). Connections live until the thread ends or
 * closeThreadConnections() runs, and registering a name again reaches a thread only at its next
 * connection() call.
 */
#include "store/db/Database.h"

#include "core/settings/DataPaths.h"
#include "store/db/StoreError.h"

#include <QSqlError>
#include <atomic>
#include <map>
#include <mutex>

namespace vtx
{

const QString Database::kMain = QStringLiteral("base_dados_universal");
const QString Database::kStatistics = QStringLiteral("base_estatisticas");
const QString Database::kPrintInfo = QStringLiteral("base_informacao");
const QString Database::kPrintTables = QStringLiteral("cartelas_imprimir");
const QString Database::kPools = QStringLiteral("bolao_loteria");
const QString Database::kMemory = QStringLiteral("MEMORY");

namespace
{

    // What a logical name is bound to. The defaulted equality compares both members, so rebinding
    // a name to the same file keeps a thread's connection, while a new file or a switch to memory
    // replaces it.
    struct Binding {
        std::filesystem::path file;
        bool memory = false;
        bool operator==(const Binding&) const = default;
    };

    std::mutex& registryMutex()
    {
        static std::mutex m;
        return m;
    }

    std::map<QString, Binding>& registry()
    {
        static std::map<QString, Binding> r;
        return r;
    }

    // Qt connection names are process-wide, so this shared counter keeps two threads that open the
    // same logical name from choosing the same Qt name.
    std::atomic<unsigned> connectionCounter { 0 };

    void dropConnection(const QString& qtName)
    {
        {
            QSqlDatabase db = QSqlDatabase::database(qtName, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(qtName);
    }

    // The calling thread's Qt connections by logical name; removed when the thread ends.
    struct ThreadConnections {
        struct Open {
            QString qtName;
            Binding binding;
        };
        std::map<QString, Open> open;

        void closeAll()
        {
            for (const auto& [logical, conn] : open)
                dropConnection(conn.qtName);
            open.clear();
        }
        ~ThreadConnections() { closeAll(); }
    };

    ThreadConnections& threadConnections()
    {
        // Being thread_local, the destructor runs when the thread exits and closes only what that
        // thread opened.
        thread_local ThreadConnections tc;
        return tc;
    }

    QString memoryUri(const QString& memoryName)
    {
        // Every connection to the same memory name gets the same URI, so with cache=shared they
        // all see one database: "MEMORY" gives file:vtx_mem_MEMORY?mode=memory&cache=shared.
        return QStringLiteral("file:vtx_mem_%1?mode=memory&cache=shared").arg(memoryName);
    }

} // namespace

void Database::registerFile(const QString& name, const std::filesystem::path& file)
{
    std::lock_guard lock(registryMutex());
    registry()[name] = Binding { file, false };
}

void Database::registerMemory(const QString& name)
{
    std::lock_guard lock(registryMutex());
    registry()[name] = Binding { {}, true };
}

void Database::registerInstalled(const std::filesystem::path& dataRoot)
{
    registerFile(kMain, resolveDataPath(dataRoot, "resultados\\base_dados_universal.vbd"));
    registerFile(kStatistics, resolveDataPath(dataRoot, "resultados\\base_estatisticas.vbd"));
    registerFile(kPrintInfo, resolveDataPath(dataRoot, "impressao\\info_impressao.vbd"));
    registerFile(kPrintTables, resolveDataPath(dataRoot, "impressao\\cartelas_imprimir.vbd"));
    registerFile(kPools, resolveDataPath(dataRoot, "impressao\\bolao.vbd"));
    registerMemory(kMemory);
}

bool Database::isRegistered(const QString& name)
{
    std::lock_guard lock(registryMutex());
    return registry().count(name) != 0;
}

std::filesystem::path Database::fileOf(const QString& name)
{
    std::lock_guard lock(registryMutex());
    const auto it = registry().find(name);
    return it == registry().end() || it->second.memory ? std::filesystem::path() : it->second.file;
}

QSqlDatabase Database::connection(const QString& name)
{
    Binding binding;
    {
        std::lock_guard lock(registryMutex());
        const auto it = registry().find(name);
        if (it == registry().end())
            throw StoreError("Conexão de banco de dados desconhecida: " + name.toStdString());
        // The binding is copied so the registry lock is not held while a connection is opened.
        binding = it->second;
    }

    ThreadConnections& tc = threadConnections();
    if (const auto it = tc.open.find(name); it != tc.open.end()) {
        if (it->second.binding == binding) {
            // Passing true reopens a connection that was closed. If that fails, the cached entry
            // is kept and the error is thrown.
            QSqlDatabase db = QSqlDatabase::database(it->second.qtName, true);
            if (db.isOpen())
                return db;
            throw StoreError(QStringLiteral("Não foi possível reabrir a conexão %1: %2")
                                 .arg(name, db.lastError().text())
                                 .toStdString());
        }
        // The name was bound to another file since this thread connected.
        dropConnection(it->second.qtName);
        tc.open.erase(it);
    }

    // The Qt name is the logical name plus the counter, e.g. "MEMORY@3", so a replacement never
    // reuses the Qt name of the connection just removed.
    const QString qtName = QStringLiteral("%1@%2").arg(name).arg(connectionCounter.fetch_add(1));
    QSqlDatabase db = binding.memory ? openMemory(qtName, name) : openFile(qtName, binding.file);
    tc.open.emplace(name, ThreadConnections::Open { qtName, binding });
    return db;
}

void Database::closeThreadConnections()
{
    threadConnections().closeAll();
}

namespace
{

    QSqlDatabase openChecked(const QString& qtName, const QString& databaseName, const QString& options)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
        db.setDatabaseName(databaseName);
        db.setConnectOptions(options);
        if (!db.open()) {
            // The handle is reset before removeDatabase() for the same reason as in
            // dropConnection().
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(qtName);
            // The driver's own text is English and technical; the sentence says what to check.
            throw StoreError(QStringLiteral("Não foi possível abrir o banco de dados %1 (o arquivo pode estar "
                                            "danificado, sem permissão de acesso ou em uso por outro programa).")
                                 .arg(databaseName)
                                 .toStdString());
        }
        return db;
    }

} // namespace

QSqlDatabase Database::openFile(const QString& qtConnectionName, const std::filesystem::path& file)
{
    const QString name = QString::fromStdString(pathToUtf8(file));
    std::error_code ec;
    // With an error code, is_regular_file returns false instead of throwing when the path cannot
    // be checked, so that case also reports a missing database.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        throw StoreError("Banco de dados não encontrado: " + pathToUtf8(file));
    // Several connections (the main one, task readers, other threads) share a file: wait for
    // a lock instead of failing at once.
    return openChecked(qtConnectionName, name, QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
}

QSqlDatabase Database::openMemory(const QString& qtConnectionName, const QString& memoryName)
{
    // QSQLITE_OPEN_URI makes the driver parse the file: URI with its mode and cache parameters
    // instead of taking the text as a file name.
    return openChecked(qtConnectionName, memoryUri(memoryName),
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
}

} // namespace vtx
