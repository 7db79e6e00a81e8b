#include "store/db/TABSVTX.h"

#include "core/settings/DataPaths.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"

#include <QRandomGenerator>
#include <mutex>

namespace vtx
{

namespace
{

    std::filesystem::path installedResultsFile()
    {
        if (Database::isRegistered(Database::kMain))
            return Database::fileOf(Database::kMain);
        try {
            return dataFile("resultados\\base_dados_universal.vbd");
        } catch (const std::exception&) {
            return {}; // no data root known: reported as a failed connection
        }
    }

} // namespace

TABSVTX::TABSVTX()
{
    open(installedResultsFile());
}

TABSVTX::TABSVTX(const std::filesystem::path& file)
{
    open(file);
}

void TABSVTX::open(const std::filesystem::path& file)
{
    // Drawing a free name and adding the connection must not interleave with another thread's.
    static std::mutex nameMutex;
    std::lock_guard lock(nameMutex);
    do {
        m_name = QStringLiteral("BD_%1").arg(QRandomGenerator::global()->bounded(111111, 1000000));
    } while (QSqlDatabase::contains(m_name));
    try {
        m_db = Database::openFile(m_name, file);
        m_connected = true;
    } catch (const StoreError& e) {
        m_error = QString::fromStdString(e.what());
        m_connected = false;
    }
}

TABSVTX::~TABSVTX()
{
    if (!m_connected)
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace vtx
