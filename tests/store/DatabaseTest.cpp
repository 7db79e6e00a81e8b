/*
 * Tests for the connection registry. A name is bound to a memory database or a file, and each
 * thread asks for its own connection by name. The tests check that threads get distinct
 * connections to shared data, that unknown names and missing files fail without creating anything,
 * and that rebinding a name redirects the thread's connection. They also check the per-task
 * TABSVTX wrapper, which opens and removes a uniquely named connection.
 */
#include "store/db/Database.h"

#include "StoreTestSupport.h"
#include "store/db/SqlScript.h"
#include "store/db/StoreError.h"
#include "store/db/TABSVTX.h"
#include "support/TestEnv.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <thread>

using namespace vtx;

// A second thread's connection sees the row written through the first, so the memory database is
// shared and not opened once per connection.
TEST(Database, EachThreadGetsItsOwnConnectionToTheSameMemoryDatabase)
{
    Database::registerMemory(QStringLiteral("mem_threads"));
    QSqlDatabase mine = Database::connection(QStringLiteral("mem_threads"));
    SqlScript::exec(mine, QStringLiteral("CREATE TABLE scratch (n INTEGER); INSERT INTO scratch VALUES (7)"));
    // A second use in the same thread is the same connection.
    EXPECT_EQ(Database::connection(QStringLiteral("mem_threads")).connectionName(), mine.connectionName());

    QString otherName;
    int seen = -1;
    std::thread worker([&] {
        QSqlDatabase db = Database::connection(QStringLiteral("mem_threads"));
        otherName = db.connectionName();
        {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT n FROM scratch")) && q.next())
                seen = q.value(0).toInt();
        }
        // The worker drops its handle before closeThreadConnections, so its connection can be
        // removed; afterwards Qt no longer knows the name.
        db = QSqlDatabase();
        Database::closeThreadConnections();
    });
    worker.join();
    EXPECT_NE(otherName, mine.connectionName());
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(QSqlDatabase::contains(otherName));
    mine = QSqlDatabase();
    Database::closeThreadConnections();
}

TEST(Database, UnknownNamesAndMissingFilesAreErrors)
{
    // A name that was never registered is an error.
    EXPECT_THROW(Database::connection(QStringLiteral("no_such_connection")), StoreError);
    vtxtest::TempDir dir;
    Database::registerFile(QStringLiteral("missing_file"), dir / "absent.vbd");
    // A registered file that does not exist fails on connect and is not created empty.
    EXPECT_THROW(Database::connection(QStringLiteral("missing_file")), StoreError);
    // No empty database was left in the missing file's place.
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.vbd"));
}

TEST(TABSVTX, OpensANamedConnectionForOneTaskAndRemovesIt)
{
    const auto file = vtxtest::stagedData() / "resultados" / "base_dados_universal.vbd";
    QString firstName;
    {
        // Two wrappers on one file get distinct names of the form BD_ plus six digits with no
        // leading zero (111111 to 999999). Leaving the scope removes each connection.
        TABSVTX a(file);
        TABSVTX b(file);
        ASSERT_TRUE(a.Connected()) << a.ErrorText().toStdString();
        ASSERT_TRUE(b.Connected());
        static const QRegularExpression pattern(QStringLiteral("^BD_[1-9][0-9]{5}$"));
        EXPECT_TRUE(pattern.match(a.Name()).hasMatch()) << a.Name().toStdString();
        const int number = a.Name().mid(3).toInt();
        EXPECT_GE(number, 111111);
        EXPECT_LE(number, 999999);
        EXPECT_NE(a.Name(), b.Name());
        QSqlQuery q(a.Connection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM mega_sena")));
        firstName = a.Name();
    }
    EXPECT_FALSE(QSqlDatabase::contains(firstName));

    vtxtest::TempDir dir;
    // For a missing file the wrapper reports no connection and a non-empty error text, and it does
    // not throw.
    TABSVTX missing(dir / "nothing.vbd");
    EXPECT_FALSE(missing.Connected());
    EXPECT_FALSE(missing.ErrorText().isEmpty());
}

TEST(Database, RebindingANameMovesTheThreadsConnection)
{
    vtxtest::TempDir a;
    vtxtest::TempDir b;
    const auto fileA = vtxtest::freshResultsStore(a.path());
    const auto fileB = vtxtest::freshResultsStore(b.path());
    const QString name = QStringLiteral("rebound");
    auto count = [&] {
        QSqlDatabase db = Database::connection(name);
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM quina")) && q.next() ? q.value(0).toInt() : -1;
    };
    Database::registerFile(name, fileA);
    {
        QSqlDatabase db = Database::connection(name);
        SqlScript::exec(db, QStringLiteral("INSERT INTO quina (CONCURSO) VALUES (1)"));
    }
    EXPECT_EQ(count(), 1);
    // Registering the name again with another file makes the next connection in the same thread
    // read fileB, so the count drops from 1 to 0.
    Database::registerFile(name, fileB);
    EXPECT_EQ(count(), 0);
    Database::closeThreadConnections();
}
