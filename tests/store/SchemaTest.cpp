// The installed databases built from data/schema must hold what the store code writes and reads.

#include "store/db/Database.h"
#include "store/results/ResultsCatalog.h"
#include "support/TestEnv.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace vtx;

namespace
{

std::vector<std::string> tableColumns(QSqlDatabase& db, const std::string& table)
{
    std::vector<std::string> cols;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromStdString(table))));
    while (q.next())
        cols.push_back(q.value(1).toString().toStdString());
    return cols;
}

} // namespace

// The comparison is element by element, so the installed columns must match the catalogue in order
// as well as in names.
TEST(InstalledSchema, ResultsTablesMatchTheCatalogue)
{
    QSqlDatabase db = Database::openFile(
        QStringLiteral("schema_results"), vtxtest::stagedData() / "resultados" / "base_dados_universal.vbd");
    for (const ResultsTable& t : ResultsCatalog::tables())
        EXPECT_EQ(tableColumns(db, std::string(t.table)), ResultsCatalog::columns(t.table)) << t.table;
    // Close, then drop the handle, then remove the connection name; the name could not be reused
    // while a handle still refers to it.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("schema_results"));
}

TEST(InstalledSchema, PrintAndPoolDatabasesHaveTheirTables)
{
    const auto root = vtxtest::stagedData();
    {
        QSqlDatabase db = Database::openFile(
            QStringLiteral("schema_print"), root / "impressao" / "cartelas_imprimir.vbd");
        // Every results table of the print database must carry at least the dz_A and titulo
        // columns. After that, a few game-specific columns are checked.
        for (const ResultsTable& t : ResultsCatalog::tables()) {
            const auto cols = tableColumns(db, std::string(t.table));
            EXPECT_NE(std::find(cols.begin(), cols.end(), "dz_A"), cols.end()) << t.table;
            EXPECT_NE(std::find(cols.begin(), cols.end(), "titulo"), cols.end()) << t.table;
        }
        const auto ml = tableColumns(db, "milionaria");
        for (const char* c : { "dz_D", "trevo_A", "trevo_D" })
            EXPECT_NE(std::find(ml.begin(), ml.end(), c), ml.end()) << c;
        const auto ds = tableColumns(db, "dia_sorte");
        EXPECT_NE(std::find(ds.begin(), ds.end(), "mes_C"), ds.end());
        const auto tm = tableColumns(db, "timemania");
        EXPECT_NE(std::find(tm.begin(), tm.end(), "time_coracao"), tm.end());

        QSqlDatabase pool
            = Database::openFile(QStringLiteral("schema_pool"), root / "impressao" / "bolao.vbd");
        // The pool table is compared in full and in exact column order.
        EXPECT_EQ(tableColumns(pool, "bolao"),
            (std::vector<std::string> { "COTAN", "CONCURSO", "MODALIDADE", "QTDE_COTAS", "VALOR_COTA",
                "PREMIACAO", "TITULO", "JOGOS", "DEZENAS_PART", "INFO", "GRUPOS" }));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema_print"));
    QSqlDatabase::removeDatabase(QStringLiteral("schema_pool"));
}

// Each named database must open through registerInstalled plus connection and report schema
// version 1.
TEST(InstalledSchema, EveryInstalledDatabaseConnectsByName)
{
    Database::registerInstalled(vtxtest::stagedData());
    for (const QString& name : { Database::kMain, Database::kStatistics, Database::kPrintInfo,
             Database::kPrintTables, Database::kPools }) {
        QSqlDatabase db = Database::connection(name);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT version FROM schema_version"))) << name.toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
    Database::closeThreadConnections();
}
