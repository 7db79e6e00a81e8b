#include "service/ServiceStore.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "service/ServiceEmbedded.h"
#include "store/db/Database.h"
#include "store/db/SqlScript.h"
#include "store/db/StoreError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <set>

namespace vtx {

namespace {

void exec(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw StoreError(QStringLiteral("%1: %2").arg(statement, q.lastError().text()).toStdString());
}

void create(const std::filesystem::path& file)
{
    std::filesystem::path partial = file;
    partial += ".criando";
    std::error_code ec;
    std::filesystem::remove(partial, ec);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);

    const QString name = QStringLiteral("vtx_service_create");
    try {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(pathToUtf8(partial)));
            if (!db.open())
                throw StoreError("Não foi possível criar " + pathToUtf8(file) + ": "
                    + db.lastError().text().toStdString());
            // Readers (the server) and a writer (import, sync) may share the file.
            exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));
            if (!db.transaction())
                throw StoreError("Não foi possível criar " + pathToUtf8(file));
            const std::string_view schema = embeddedResultsSchema();
            SqlScript::exec(db, QString::fromUtf8(schema.data(), static_cast<qsizetype>(schema.size())));
            if (!db.commit())
                throw StoreError("Não foi possível criar " + pathToUtf8(file) + ": "
                    + db.lastError().text().toStdString());
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        std::filesystem::rename(partial, file);
    } catch (...) {
        QSqlDatabase::removeDatabase(name);
        std::filesystem::remove(partial, ec);
        std::filesystem::path side = partial;
        side += "-wal";
        std::filesystem::remove(side, ec);
        side = partial;
        side += "-shm";
        std::filesystem::remove(side, ec);
        throw;
    }
}

void checkTables(QSqlDatabase& db, const std::filesystem::path& file)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        throw StoreError(
            pathToUtf8(file) + " não é um banco de dados SQLite: " + q.lastError().text().toStdString());
    std::set<std::string> names;
    while (q.next())
        names.insert(q.value(0).toString().toStdString());
    for (std::string_view t : resultTables())
        if (!names.count(std::string(t)))
            throw StoreError(
                pathToUtf8(file) + " não é um banco de resultados (falta a tabela " + std::string(t) + ")");
}

} // namespace

void ServiceStore::ensure(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        create(file);
}

QSqlDatabase ServiceStore::open(const QString& qtConnectionName, const std::filesystem::path& file)
{
    ensure(file);
    QSqlDatabase db = Database::openFile(qtConnectionName, file);
    try {
        checkTables(db, file);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtConnectionName);
        throw;
    }
    return db;
}

void ServiceStore::close(const QString& qtConnectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(qtConnectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(qtConnectionName);
}

} // namespace vtx
