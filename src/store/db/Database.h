#pragma once
// Named connections to the program's SQLite databases.
//
// A logical name ("base_dados_universal", "MEMORY", ...) is registered once with the file it stands
// for. QSqlDatabase connections may only be used by the thread that opened them, so every thread
// gets its own connection per logical name, opened on first use and removed when the thread ends
// (or by closeThreadConnections()). The in-memory database is a shared-cache SQLite memory
// database: every connection of the process to it sees the same tables while at least one of them
// stays open.

#include <QSqlDatabase>
#include <QString>
#include <filesystem>

namespace vtx
{

class Database
{
public:
    static const QString kMain; // "base_dados_universal": resultados/base_dados_universal.vbd
    static const QString kStatistics; // "base_estatisticas": resultados/base_estatisticas.vbd
    static const QString kPrintInfo; // "base_informacao": impressao/info_impressao.vbd
    static const QString kPrintTables; // "cartelas_imprimir": impressao/cartelas_imprimir.vbd
    static const QString kPools; // "bolao_loteria": impressao/bolao.vbd
    static const QString kMemory; // "MEMORY"

    // Binds a logical name to a database file, replacing an earlier binding; a thread's open
    // connection under the name moves to the new file at its next connection() call.
    static void registerFile(const QString& name, const std::filesystem::path& file);
    // Binds a logical name to a process-wide in-memory database.
    static void registerMemory(const QString& name);
    // Registers the five installed databases below the data root under their names, and "MEMORY".
    static void registerInstalled(const std::filesystem::path& dataRoot);
    static bool isRegistered(const QString& name);
    // The file bound to a name; empty for unknown and in-memory names.
    static std::filesystem::path fileOf(const QString& name);

    // The calling thread's open connection for a logical name. Throws StoreError when the name is
    // unknown, the file is missing or the connection cannot be opened.
    static QSqlDatabase connection(const QString& name);
    // Closes and removes the calling thread's connections (every QSqlQuery on them must be gone).
    static void closeThreadConnections();

    // Opens one SQLite connection under the given Qt connection name. A missing file is an error
    // (SQLite would otherwise create an empty database in its place). Throws StoreError.
    static QSqlDatabase openFile(const QString& qtConnectionName, const std::filesystem::path& file);
    static QSqlDatabase openMemory(const QString& qtConnectionName, const QString& memoryName);
};

} // namespace vtx
