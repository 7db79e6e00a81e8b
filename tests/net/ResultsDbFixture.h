#pragma once
// A private copy of the installed (empty) results database, open under its own connection name.

#include "store/db/Database.h"
#include "support/TestEnv.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <filesystem>

namespace vtxtest {

class ResultsDbCopy {
public:
    ResultsDbCopy()
    {
        static std::atomic_int serial { 0 };
        m_file = m_dir / "base_dados_universal.vbd";
        std::filesystem::copy_file(stagedData() / "resultados" / "base_dados_universal.vbd", m_file);
        m_name = QStringLiteral("results_copy_%1").arg(++serial);
        m_db = vtx::Database::openFile(m_name, m_file);
    }
    ~ResultsDbCopy()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase& db() { return m_db; }
    const std::filesystem::path& file() const { return m_file; }
    const std::filesystem::path& dir() const { return m_dir.path(); }

    int count(const QString& table)
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }

private:
    TempDir m_dir;
    std::filesystem::path m_file;
    QString m_name;
    QSqlDatabase m_db;
};

} // namespace vtxtest
