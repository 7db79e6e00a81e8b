#pragma once
// Texts of several SQL statements and the program's older SQL dialect.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vtx
{

class SqlScript
{
public:
    // Splits a text at the ";" that end statements. A ";" inside '...', "..." or [...] quotes, or
    // inside -- and /* */ comments, does not split. Empty statements are dropped; each statement is
    // trimmed.
    static QStringList split(const QString& text);

    // Runs every statement of the text in order on the connection; stops at the first failure
    // and throws StoreError naming the statement.
    static void exec(QSqlDatabase& db, const QString& text);

    // Rewrites the two forms of the older dialect that SQLite does not know: "CAST(x,INTEGER)" ->
    // "CAST(x AS INTEGER)" and "SELECT TOP n ..." -> "SELECT ... LIMIT n" (a TOP of the outer
    // statement only).
    static QString toSqlite(const QString& statement);
};

} // namespace vtx
