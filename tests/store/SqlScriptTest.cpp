/*
 * Checks SqlScript's three jobs. split cuts a script at semicolons, but not at those inside
 * quotes, brackets or comments; it trims each statement and drops empty ones. exec runs the
 * statements in order and puts the failing one into the StoreError it throws. toSqlite rewrites
 * the older CAST and TOP forms into SQLite syntax.
 */
#include "store/db/SqlScript.h"

#include "store/db/Database.h"
#include "store/db/StoreError.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace vtx;

// The cases show the rules. A leading line comment stays with the statement after it, and a
// trailing "-- tail" with no statement is dropped. Doubled quotes inside a literal do not end it.
// The empty pieces of ";;  ;" vanish, and a script of only spaces gives an empty list.
TEST(SqlScript, SplitsOnlyAtStatementEnds)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        { "CREATE TABLE a (x); INSERT INTO a VALUES (1);",
            { QStringLiteral("CREATE TABLE a (x)"), QStringLiteral("INSERT INTO a VALUES (1)") } },
        { "INSERT INTO a VALUES ('x;y'); SELECT 1",
            { QStringLiteral("INSERT INTO a VALUES ('x;y')"), QStringLiteral("SELECT 1") } },
        { "INSERT INTO a VALUES ('it''s;'); SELECT \";\"",
            { QStringLiteral("INSERT INTO a VALUES ('it''s;')"), QStringLiteral("SELECT \";\"") } },
        { "SELECT [a;b] FROM t;;  ;\n", { QStringLiteral("SELECT [a;b] FROM t") } },
        { "-- note; with a semicolon\nSELECT 1; /* x; y */ SELECT 2; -- tail",
            { QStringLiteral("-- note; with a semicolon\nSELECT 1"),
                QStringLiteral("/* x; y */ SELECT 2") } },
        { "  ", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlScript::split(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// registerMemory gives an in-memory database, so nothing is left on disk. The value 'a;b' reads
// back intact, which shows that exec splits outside literals.
TEST(SqlScript, ExecutesEveryStatementAndReportsTheFailingOne)
{
    Database::registerMemory(QStringLiteral("script_test"));
    QSqlDatabase db = Database::connection(QStringLiteral("script_test"));
    SqlScript::exec(db,
        QStringLiteral("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('a;b'); INSERT INTO t VALUES ('c');"));
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT group_concat(v, '|') FROM t")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("a;b|c"));
    }
    try {
        SqlScript::exec(db, QStringLiteral("INSERT INTO t VALUES ('d'); INSERT INTO missing VALUES (1)"));
        FAIL() << "expected StoreError";
    } catch (const StoreError& e) {
        // Only the message's content is checked: it must contain the text of the statement that
        // failed.
        EXPECT_NE(std::string(e.what()).find("INSERT INTO missing"), std::string::npos);
    }
    // Dropping the handle first keeps closeThreadConnections from closing a connection that is
    // still referenced.
    db = QSqlDatabase();
    Database::closeThreadConnections();
}

// "CONCURSO,INTEGER" and "CONCURSO, integer" both become "CONCURSO AS INTEGER" in upper case. "TOP
// n" moves to "LIMIT n" at the end, placed before a final ';'. A query already in SQLite form
// comes back unchanged.
TEST(SqlScript, RewritesTheOlderDialect)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        { "SELECT MAX(CAST(CONCURSO,INTEGER)) as total FROM quina",
            "SELECT MAX(CAST(CONCURSO AS INTEGER)) as total FROM quina" },
        { "SELECT MIN(CAST(CONCURSO, INTEGER)) as inicio , MAX(cast(CONCURSO,integer)) as fim FROM t",
            "SELECT MIN(CAST(CONCURSO AS INTEGER)) as inicio , MAX(CAST(CONCURSO AS INTEGER)) as fim FROM "
            "t" },
        { "SELECT TOP 1 ACUMULADO FROM mega_sena ORDER BY CONCURSO DESC",
            "SELECT ACUMULADO FROM mega_sena ORDER BY CONCURSO DESC LIMIT 1" },
        { "select top 3 * from t;", "select * from t LIMIT 3;" },
        { "SELECT CAST(CONCURSO AS INTEGER) FROM t", "SELECT CAST(CONCURSO AS INTEGER) FROM t" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlScript::toSqlite(QString::fromUtf8(c.in)).toStdString(), c.out);
}
