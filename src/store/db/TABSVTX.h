#pragma once
// A connection of its own to the installed results file for one task (a reader, a report, an
// import). Its name is "BD_" followed by a random number from 111111 to 999999, drawn again while
// that name is taken. The connection is closed and removed when the object goes; every QSqlQuery
// made on it must be destroyed first.

#include <QSqlDatabase>
#include <QString>
#include <filesystem>

namespace vtx
{

class TABSVTX
{
public:
    // The results file bound to Database::kMain, else the installed one under the data root.
    TABSVTX();
    explicit TABSVTX(const std::filesystem::path& file);
    ~TABSVTX();
    TABSVTX(const TABSVTX&) = delete;
    TABSVTX& operator=(const TABSVTX&) = delete;

    // False when the connection could not be made (missing file, driver failure); ErrorText() says
    // why.
    bool Connected() const { return m_connected; }
    QSqlDatabase& Connection() { return m_db; }
    const QString& Name() const { return m_name; }
    const QString& ErrorText() const { return m_error; }

private:
    void open(const std::filesystem::path& file);

    QSqlDatabase m_db;
    QString m_name;
    QString m_error;
    bool m_connected = false;
};

} // namespace vtx
