// Exports of a module's bets: the table's rows and column widths, and every format written whole.

#include "print/exports/TableExport.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace vtx;

namespace {

void ensureExportApp()
{
    static int argc = 1;
    static char name[] = "vtx_print_tests";
    static char* argv[] = { name, nullptr };
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(TableExport, BetsTableRowsAndWidths)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("01 02 03 04 05 06 07 08 09 10").left(29);
    ExportTable t = TableExport::bets(lines, QStringLiteral("Meus Jogos"));
    ASSERT_EQ(t.rows.size(), 12u);
    EXPECT_EQ(t.rows.front(), QStringList({ QStringLiteral("1"), lines[0] }));
    EXPECT_EQ(t.rows.back()[0], QStringLiteral("12"));
    EXPECT_EQ(t.columns[0].width, 7);
    EXPECT_EQ(t.columns[1].width, 29);
    // A long line is exported whole; only its width stops at 70.
    t = TableExport::bets({ QString(90, QLatin1Char('1')) }, QStringLiteral("x"));
    EXPECT_EQ(t.columns[1].width, 70);
    EXPECT_EQ(t.rows[0][1].size(), 90);
    EXPECT_EQ(TableExport::fileNameOf(QStringLiteral("Jogos Aleatórios Pré - Definidos")),
        QStringLiteral("jogos_aleatorios_pre_-_definidos"));
}

TEST(TableExport, EveryFormatIsWritten)
{
    ensureExportApp();
    vtxtest::TempDir dir;
    const ExportTable t = TableExport::bets({ QStringLiteral("01 02 03"), QStringLiteral("04 05 06 | MARÇO") }, QStringLiteral("Meus Jogos"));
    const QString base = QString::fromStdString((dir / "meus_jogos").string());
    QString error;
    ASSERT_TRUE(TableExport::write(t, base + QStringLiteral(".xlsx"), &error)) << error.toStdString();
    EXPECT_TRUE(bytesOf(base + QStringLiteral(".xlsx")).startsWith("PK")); // a zip container
    ASSERT_TRUE(TableExport::write(t, base + QStringLiteral(".csv"), &error));
    EXPECT_EQ(bytesOf(base + QStringLiteral(".csv")), QByteArray("Jogo;Dezenas\r\n1;01 02 03\r\n2;04 05 06 | MAR\xC7O\r\n"));
    ASSERT_TRUE(TableExport::write(t, base + QStringLiteral(".html"), &error));
    EXPECT_TRUE(bytesOf(base + QStringLiteral(".html")).contains("<td>04 05 06 | MARÇO</td>"));
    ASSERT_TRUE(TableExport::write(t, base + QStringLiteral(".pdf"), &error));
    EXPECT_TRUE(bytesOf(base + QStringLiteral(".pdf")).startsWith("%PDF"));
    EXPECT_FALSE(TableExport::write(t, QStringLiteral("/nonexistent-folder/x.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}
