#include "service/ResultsImporter.h"

#include "ServiceTestSupport.h"
#include "core/catalog/Games.h"
#include "service/ServiceAnswers.h"
#include "store/caixa/CaixaResults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

class ResultsImporterTest : public ::testing::Test {
protected:
    void SetUp() override { db = vtxtest::freshServiceStore(dir, QStringLiteral("importer_test")); }
    void TearDown() override { Database::closeThreadConnections(); }

    QString scalar(const QString& sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("<sem linha>");
        return q.value(0).toString();
    }

    bool anyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b = {})
    {
        for (const std::string& l : lines)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos)
                return true;
        return false;
    }

    vtxtest::TempDir dir;
    QSqlDatabase db;
    ResultsImporter importer { ClubList::builtIn() };
};

} // namespace

TEST_F(ResultsImporterTest, TimemaniaTeamsInTheClubListFormRepairsAndAnomaliesReported)
{
    VTX_REQUIRE_CAIXA();
    const ImportReport first = importer.importPaths(db, { vtxtest::caixaDir() / "timemania.jsonl.gz" });
    EXPECT_TRUE(first.errors.empty());
    EXPECT_EQ(first.games.at(kTimemania).contests, 2430u);
    EXPECT_EQ(first.games.at(kTimemania).added, 2430u);

    // Padded, compact and accented spellings of a listed club all become the list's text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIME_CORACAO FROM timemania WHERE CONCURSO = 2430")),
        QStringLiteral("BARRA FC         /SC"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIME_CORACAO FROM timemania WHERE CONCURSO = 1000")),
        QStringLiteral("FLUMINENSE       /RJ"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIME_CORACAO FROM timemania WHERE CONCURSO = 1489")),
        QStringLiteral("BAHIA            /BA"));
    EXPECT_EQ(
        scalar(QStringLiteral(
            "SELECT COUNT(DISTINCT TIME_CORACAO) FROM timemania WHERE TIME_CORACAO LIKE 'FLUMINENSE%'")),
        QStringLiteral("1"));
    EXPECT_TRUE(anyContains(first.repairs, "timemania 1489", "\"BAHIA            /BA\""));
    EXPECT_TRUE(anyContains(first.repairs, "FLUMINENSEABA"));
    // Every stored team is a bet's club text: padded name, "/", state.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM timemania WHERE length(TIME_CORACAO) < 20 OR "
                                    "substr(TIME_CORACAO, -3, 1) <> '/'")),
        QStringLiteral("0"));

    // Contest 1307 was drawn with eight numbers: stored as sent, reported.
    EXPECT_TRUE(anyContains(first.anomalies, "timemania 1307", "8 dezenas"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DEZENAS FROM timemania WHERE CONCURSO = 1307")),
        QStringLiteral("11 17 26 29 32 40 54 70"));

    // A second import changes nothing.
    const ImportReport second = importer.importPaths(db, { vtxtest::caixaDir() / "timemania.jsonl.gz" });
    EXPECT_EQ(second.games.at(kTimemania).added, 0u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM timemania")), QStringLiteral("2430"));
}

TEST_F(ResultsImporterTest, ServedAnswersMatchTheOperatorData)
{
    VTX_REQUIRE_CAIXA();
    const ImportReport report = importer.importPaths(db,
        { vtxtest::caixaDir() / "duplasena.jsonl.gz", vtxtest::caixaDir() / "diadesorte.jsonl.gz",
            vtxtest::caixaDir() / "maismilionaria.jsonl.gz", vtxtest::caixaDir() / "supersete.jsonl.gz" });
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.games.at(kDuplaSena).contests, 2997u);

    auto one = [&](int game, int contest) {
        return QJsonDocument::fromJson(ServiceAnswers::contestList(db, game, contest, contest))
            .array()
            .at(0)
            .toObject();
    };
    // Dupla Sena 2997 from the operator's answer: both draws and the per-draw tiers.
    const QJsonObject dupla = one(kDuplaSena, 2997);
    const auto rows
        = CaixaResults::readText(QByteArray::fromStdString(vtxtest::caixaLines("duplasena.jsonl.gz").back()));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(dupla[QStringLiteral("data")].toString(), QStringLiteral("2026-08-17"));
    EXPECT_EQ(dupla[QStringLiteral("dezenas_1_sorteio")].toString().toStdString(), rows[0].dezenas);
    EXPECT_EQ(dupla[QStringLiteral("dezenas_2_sorteio")].toString().toStdString(), rows[1].dezenas);
    for (int hits = 3; hits <= 6; ++hits) {
        const QString k = QString::number(hits);
        EXPECT_EQ(dupla[QStringLiteral("ganhadores_1_sorteio")][k].toInteger(),
            rows[0].qtde[static_cast<std::size_t>(hits)]);
        EXPECT_EQ(dupla[QStringLiteral("ganhadores_2_sorteio")][k].toInteger(),
            rows[1].qtde[static_cast<std::size_t>(hits)]);
        EXPECT_DOUBLE_EQ(dupla[QStringLiteral("premiacoes_2_sorteio")][k].toDouble(),
            rows[1].prem[static_cast<std::size_t>(hits)]);
    }
    EXPECT_DOUBLE_EQ(dupla[QStringLiteral("acumulado")].toDouble(), rows[0].acumulado);

    // Dia de Sorte's month: a number up to 207, a name after; always served as the name.
    EXPECT_EQ(one(kDiaDeSorte, 207)[QStringLiteral("mes")].toString(), QStringLiteral("Julho"));
    EXPECT_EQ(one(kDiaDeSorte, 208)[QStringLiteral("mes")].toString(), QStringLiteral("Outubro"));
    EXPECT_EQ(one(kMilionaria, 381)[QStringLiteral("trevos")].toString(), QStringLiteral("03 05"));
    EXPECT_EQ(one(kMilionaria, 381)[QStringLiteral("ganhadores")][QStringLiteral("51")].toInteger(), 9);
    EXPECT_EQ(one(kSuperSete, 887)[QStringLiteral("dezenas")].toString().size(), 20);
}

TEST_F(ResultsImporterTest, BrokenAnswersAreReportedAndTheRestImported)
{
    VTX_REQUIRE_CAIXA();
    const std::vector<std::string> lines = vtxtest::caixaLines("supersete.jsonl.gz");
    std::string text = lines[0] + "\n";
    text += "{\"numero\": 2, \"tipoJogo\": \"SUPER_SETE\", \"listaDezenas\": [\"1\"\n"; // truncated
    text += "[1, 2, 3]\n"; // not an answer
    text += "{}\n"; // no contest
    text += "{\"numero\": 9, \"tipoJogo\": \"LOTO_DESCONHECIDA\"}\n";
    text += "\x1f\x8b garbage\n";
    text += lines[2] + "\n";
    vtxtest::writeFile(dir / "misto.jsonl", text);
    vtxtest::writeFile(dir / "vazio.json", "");
    vtxtest::writeFile(dir / "LEIAME.md", "not imported");

    const ImportReport report = importer.importPaths(db, { dir.path(), dir / "nao_existe.json" });
    EXPECT_EQ(report.games.at(kSuperSete).contests, 2u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(CONCURSO) FROM super_sete")), QStringLiteral("1,3"));
    EXPECT_EQ(report.errors.size(), 6u) << ResultsImporter::problems(report);
    EXPECT_TRUE(anyContains(report.errors, "misto.jsonl linha 2"));
    EXPECT_TRUE(anyContains(report.errors, "nao_existe.json"));
    EXPECT_FALSE(anyContains(report.errors, "LEIAME"));
}
