// The operator's answers mapped onto the results tables, checked against the raw recordings.

#include "StoreTestSupport.h"
#include "core/catalog/Games.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/ResultsWriter.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace vtx;
using vtxtest::caixaRow;

// One row per Mega-Sena contest, hence 3046 rows. Tier slots are indexed by hits: slot 6 holds the
// six-hit winners, 5 the five-hit and 4 the four-hit. Numbers keep two digits and single spaces,
// and the date stays in day/month/year text.
TEST(CaixaResults, MegaSenaFirstContest)
{
    VTX_REQUIRE_CAIXA();
    EXPECT_EQ(vtxtest::caixaRows(kMegaSena).size(), 3046u);
    const ContestRow& r = caixaRow(kMegaSena, 1);
    EXPECT_EQ(r.table, "mega_sena");
    EXPECT_EQ(r.dezenas, "04 05 30 33 41 52");
    EXPECT_EQ(r.data, "11/03/1996");
    EXPECT_EQ(r.qtde[6], 0);
    EXPECT_EQ(r.qtde[5], 17);
    EXPECT_DOUBLE_EQ(r.prem[5], 39158.92);
    EXPECT_EQ(r.qtde[4], 2016);
    EXPECT_DOUBLE_EQ(r.prem[4], 330.21);
    EXPECT_DOUBLE_EQ(r.acumulado, 1714650.23);
}

// Dupla Sena yields two rows per contest, one in each draw table, so the count is twice the number
// of contests. Both rows of a contest carry the same accumulated amount.
TEST(CaixaResults, DuplaSenaTiersFollowTheirDescriptionsAcrossRuleChanges)
{
    VTX_REQUIRE_CAIXA();
    EXPECT_EQ(vtxtest::caixaRows(kDuplaSena).size(), 2u * 2997u);
    // Contest 1 had only the first draw's top tier; its tiers 5-7 are the second draw's 6, 5, 4.
    const ContestRow& a1 = caixaRow(kDuplaSena, 1, "dupla_sena_01");
    const ContestRow& b1 = caixaRow(kDuplaSena, 1, "dupla_sena_02");
    EXPECT_EQ(a1.dezenas, "07 15 24 41 48 50");
    EXPECT_EQ(b1.dezenas, "09 37 41 43 44 49");
    // The five-hit winners of contest 1 belong to the second draw only, so they land on the
    // dupla_sena_02 row and the first row's slot 5 stays 0.
    EXPECT_EQ(a1.qtde[5], 0);
    EXPECT_EQ(b1.qtde[5], 55);
    EXPECT_DOUBLE_EQ(b1.prem[5], 2317.59);
    EXPECT_EQ(b1.qtde[4], 1307);
    EXPECT_DOUBLE_EQ(b1.prem[4], 97.16);
    EXPECT_DOUBLE_EQ(a1.acumulado, 588519.68);
    EXPECT_DOUBLE_EQ(b1.acumulado, 588519.68);
    // From 1508 both draws have four tiers.
    const ContestRow& a2 = caixaRow(kDuplaSena, 1508, "dupla_sena_01");
    const ContestRow& b2 = caixaRow(kDuplaSena, 1508, "dupla_sena_02");
    // Each table's slots come from its own draw's tiers: one six-hit winner in the first draw,
    // none in the second.
    EXPECT_EQ(a2.qtde[6], 1);
    EXPECT_DOUBLE_EQ(a2.prem[6], 1457623.82);
    EXPECT_EQ(a2.qtde[5], 22);
    EXPECT_EQ(a2.qtde[4], 1013);
    EXPECT_EQ(b2.qtde[6], 0);
    EXPECT_EQ(b2.qtde[5], 20);
    EXPECT_DOUBLE_EQ(b2.prem[5], 2971.59);
    EXPECT_EQ(b2.qtde[4], 890);
}

// Slot 0 always holds the no-hit prize, wherever the operator placed that tier. Slot 1 holds the
// 15-hit tier, which is 0 before the rule change.
TEST(CaixaResults, LotomaniaNoHitTierMovedFromTierSixToSeven)
{
    VTX_REQUIRE_CAIXA();
    const ContestRow& first = caixaRow(kLotomania, 1);
    // Zero is a valid Lotomania number and is written as "00".
    EXPECT_EQ(first.dezenas.substr(0, 6), "00 06 ");
    // Before 1653 tier 6 is the no-hit prize.
    const ContestRow& old = caixaRow(kLotomania, 3);
    EXPECT_EQ(old.qtde[0], 1);
    EXPECT_DOUBLE_EQ(old.prem[0], 440698.42);
    EXPECT_EQ(old.qtde[1], 0);
    // From 1653 tier 6 is 15 hits and tier 7 the no-hit prize.
    const ContestRow& late = caixaRow(kLotomania, 1658);
    EXPECT_EQ(late.qtde[1], 37985);
    EXPECT_DOUBLE_EQ(late.prem[1], 4.94);
    EXPECT_EQ(late.qtde[0], 1);
    EXPECT_DOUBLE_EQ(late.prem[0], 150361.82);
    // Contest 1653 itself already uses the new layout, so the switch is inclusive.
    EXPECT_EQ(caixaRow(kLotomania, 1653).qtde[1], 29493);
}

// Game-specific fields: the Dia de Sorte month and the Timemania team go to extra. Contest 1307 of
// Timemania has eight numbers, not the usual seven.
TEST(CaixaResults, SpecialItemsOfTheGames)
{
    VTX_REQUIRE_CAIXA();
    EXPECT_EQ(caixaRow(kSuperSete, 1).dezenas, "12 29 39 48 57 67 76");
    EXPECT_EQ(caixaRow(kDiaDeSorte, 1).extra, "Fevereiro");
    EXPECT_EQ(caixaRow(kDiaDeSorte, 208).extra, "Outubro");
    const ContestRow& tm = caixaRow(kTimemania, 1307);
    EXPECT_EQ(tm.dezenas, "11 17 26 29 32 40 54 70");
    EXPECT_EQ(tm.extra, "U BARBARENSE/SP");
    // Every stored team text is cleaned: no double spaces, no NUL bytes and no space before the
    // state slash.
    for (const ContestRow& r : vtxtest::caixaRows(kTimemania)) {
        EXPECT_EQ(r.extra.find("  "), std::string::npos) << r.concurso;
        EXPECT_EQ(r.extra.find('\0'), std::string::npos) << r.concurso;
        EXPECT_EQ(r.extra.find(" /"), std::string::npos) << r.concurso;
    }
    // +Milionária: clovers as two-digit tokens; tiers by numbers and clovers.
    const ContestRow& ml = caixaRow(kMilionaria, 381);
    EXPECT_EQ(ml.extra, "03 05");
    EXPECT_EQ(ml.qtde[6], 9); // 5 + 1 or none
    EXPECT_DOUBLE_EQ(ml.prem[6], 58427.22);
    EXPECT_EQ(ml.qtde[5], 80); // 4 + 2
    EXPECT_EQ(ml.qtde[0], 111410); // 2 + 1
    EXPECT_DOUBLE_EQ(ml.prem[0], 6.0);
    EXPECT_EQ(ml.qtde[1], 16423); // 2 + 2
}

// cleanTeam strips padding spaces and NUL bytes around the slash and at both ends. monthName turns
// "1".."12" into the Portuguese month name, keeps a name as given, and returns an out-of-range
// number such as "13" unchanged.
TEST(CaixaResults, TeamAndMonthTexts)
{
    const std::pair<std::string, std::string> teams[] = {
        { "BARRA FC         /SC", "BARRA FC/SC" },
        { "BRASIL DE PELOTAS/RS", "BRASIL DE PELOTAS/RS" },
        { "JI-PARANÁ / RO", "JI-PARANÁ/RO" },
        { std::string("CRICIUMA\0\0\0\0\0\0\0\0\0/SC", 20), "CRICIUMA/SC" },
        { "  SAO PAULO        /SP ", "SAO PAULO/SP" },
    };
    for (const auto& [sent, clean] : teams)
        EXPECT_EQ(CaixaResults::cleanTeam(sent), clean) << sent;
    const std::pair<const char*, const char*> months[] = { { "1", "Janeiro" }, { "3", "Março" },
        { "12", "Dezembro" }, { "Julho", "Julho" }, { "13", "13" } };
    for (const auto& [sent, name] : months)
        EXPECT_EQ(CaixaResults::monthName(sent), name) << sent;
}

// readText takes one object, newline-separated objects, a JSON array, or objects split by blank
// and CRLF lines. In every form rows keep input order, numbers are padded ("1" becomes "01"), and
// the "6 acertos" tier goes to slot 6.
TEST(CaixaResults, AcceptsLinesWholeDocumentsAndPlainFiles)
{
    const QByteArray one
        = R"({"numero":7,"tipoJogo":"MEGA_SENA","dataApuracao":"01/02/2003","listaDezenas":["1","22","33","44","55","60"],)"
          R"("listaRateioPremio":[{"descricaoFaixa":"6 acertos","faixa":1,"numeroDeGanhadores":2,"valorPremio":10.5}],)"
          R"("valorAcumuladoProximoConcurso":3.25,"nomeTimeCoracaoMesSorte":""})";
    // The second record differs only in its contest number, so rows.back().concurso shows whether
    // both records were read.
    const QByteArray two = QByteArray(one).replace("\"numero\":7", "\"numero\":8");
    const std::pair<QByteArray, std::size_t> texts[] = {
        { one, 1 },
        { one + "\n" + two + "\n", 2 },
        { "[" + one + "," + two + "]", 2 },
        { "\n" + one + "\r\n\r\n" + two, 2 },
    };
    for (const auto& [text, count] : texts) {
        const auto rows = CaixaResults::readText(text);
        ASSERT_EQ(rows.size(), count) << text.constData();
        EXPECT_EQ(rows[0].concurso, 7);
        EXPECT_EQ(rows[0].dezenas, "01 22 33 44 55 60");
        EXPECT_EQ(rows[0].qtde[6], 2);
        EXPECT_DOUBLE_EQ(rows[0].prem[6], 10.5);
        EXPECT_DOUBLE_EQ(rows[0].acumulado, 3.25);
        EXPECT_EQ(rows.back().concurso, count == 1 ? 7 : 8);
    }
    vtxtest::TempDir dir;
    // A plain, uncompressed .jsonl file is read as well.
    vtxtest::writeFile(dir / "plain.jsonl", std::string(one.constData(), one.size()));
    EXPECT_EQ(CaixaResults::readFile(dir / "plain.jsonl").size(), 1u);

    // Each failure is a StoreError: a broken second object, a game type outside the catalogue, a
    // tier description that names no hit count, and a missing file.
    EXPECT_THROW(CaixaResults::readText(one + "\n{broken"), StoreError);
    EXPECT_THROW(CaixaResults::readText(QByteArray(one).replace("MEGA_SENA", "LOTECA")), StoreError);
    EXPECT_THROW(CaixaResults::readText(QByteArray(one).replace("6 acertos", "sena")), StoreError);
    EXPECT_THROW(CaixaResults::readFile(dir / "absent.jsonl.gz"), StoreError);
}

// Upserting the same rows twice returns the full count both times and still leaves 3046 rows, so a
// write replaces by contest number. A single changed row then overwrites only its own values.
TEST(CaixaResults, ImportIsIdempotentAndReplacesByContest)
{
    VTX_REQUIRE_CAIXA();
    vtxtest::TempDir dir;
    const auto file = vtxtest::freshResultsStore(dir.path());
    {
        QSqlDatabase db = Database::openFile(QStringLiteral("import_twice"), file);
        const auto& rows = vtxtest::caixaRows(kMegaSena);
        EXPECT_EQ(ResultsWriter::upsert(db, rows), rows.size());
        EXPECT_EQ(ResultsWriter::upsert(db, rows), rows.size());
        ContestRow changed = caixaRow(kMegaSena, 1);
        changed.prem[5] = 1.5;
        ResultsWriter::upsert(db, { changed });

        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), SUM(QTDE_4) FROM mega_sena")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3046);
        // Slot n is stored in column QTDE_n, so the column sum must equal the sum of qtde[4] over
        // all rows.
        long long winners = 0;
        for (const ContestRow& r : rows)
            winners += r.qtde[4];
        EXPECT_EQ(q.value(1).toLongLong(), winners);
        ASSERT_TRUE(q.exec(
            QStringLiteral("SELECT DEZENAS, DATA, PREM_5, ACUMULADO FROM mega_sena WHERE CONCURSO = 1")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("04 05 30 33 41 52"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("11/03/1996"));
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 1.5);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 1714650.23);

        // A row aimed at a table outside the catalogue writes nothing at all.
        ContestRow bad = changed;
        bad.table = "mega_sena; DROP TABLE quina";
        // Contest 2 is valid, yet the whole call throws because of the second row.
        EXPECT_THROW(ResultsWriter::upsert(db, { caixaRow(kMegaSena, 2), bad }), StoreError);
        // The query and the connection are released inside the scope; removeDatabase runs only
        // after the last QSqlDatabase handle is gone.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("import_twice"));
}
