#include "service/ServiceAnswers.h"

#include "ServiceTestSupport.h"
#include "core/catalog/Games.h"
#include "store/results/ResultsWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <set>

using namespace vtx;

namespace {

std::set<std::string> keysOf(const QJsonObject& o)
{
    std::set<std::string> out;
    for (const QString& k : o.keys())
        out.insert(k.toStdString());
    return out;
}

// A row whose tier slot s holds s + 1 winners and a prize of (s + 1) * 10.5.
ContestRow row(std::string_view table, int contest, std::string dezenas, std::string extra = {})
{
    ContestRow r;
    r.table = std::string(table);
    r.concurso = contest;
    r.data = "05/03/2024";
    r.dezenas = std::move(dezenas);
    for (int s = 0; s < 10; ++s) {
        r.qtde[static_cast<std::size_t>(s)] = s + 1;
        r.prem[static_cast<std::size_t>(s)] = (s + 1) * 10.5;
    }
    r.acumulado = 1234567.89;
    r.extra = std::move(extra);
    return r;
}

class ServiceAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = vtxtest::freshServiceStore(dir, QStringLiteral("answers_test"));
        ResultsWriter::upsert(db,
            { row("mega_sena", 2700, "04 08 15 16 23 42"), row("mega_sena", 2701, "01 02 03 04 05 06"),
                row("quina", 10, "01 02 03 04 05"), row("dupla_sena_01", 5, "01 02 03 04 05 06"),
                row("dupla_sena_02", 5, "11 12 13 14 15 16"),
                row("lotofacil", 7, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"),
                row("lotomania", 1653, "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19"),
                row("timemania", 2430, "21 34 35 38 48 50 64", "BARRA FC         /SC"),
                row("dia_sorte", 208, "02 04 17 21 28 29 31", "Março"),
                row("super_sete", 887, "11 27 35 49 58 69 79"),
                row("milionaria", 381, "23 32 33 38 45 46", "03 05") });
    }
    void TearDown() override { Database::closeThreadConnections(); }

    QJsonArray list(int game, int first, int last)
    {
        return QJsonDocument::fromJson(ServiceAnswers::contestList(db, game, first, last)).array();
    }

    vtxtest::TempDir dir;
    QSqlDatabase db;
};

} // namespace

TEST_F(ServiceAnswersTest, ServiceKeysAreTheServicesGameNames)
{
    const char* keys[] = { "megasena", "quina", "duplasena", "lotomania", "lotofacil", "timemania",
        "diasorte", "supersete", "milionaria" };
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(ServiceAnswers::serviceKey(g), keys[g]);
        EXPECT_EQ(ServiceAnswers::gameOfKey(keys[g]), g);
    }
    for (const char* bad : { "", "mega_sena", "MEGASENA", "personalizado", "dupla_sena" })
        EXPECT_FALSE(ServiceAnswers::gameOfKey(bad).has_value()) << bad;
}

TEST_F(ServiceAnswersTest, NewestContestsHasEveryGameAndZeroForAnEmptyOne)
{
    ResultsWriter::upsert(db, { row("quina", 11, "01 02 03 04 05") });
    db.exec(QStringLiteral("DELETE FROM lotofacil"));
    const QJsonObject o = QJsonDocument::fromJson(ServiceAnswers::newestContests(db)).object();
    EXPECT_EQ(keysOf(o),
        (std::set<std::string> { "megasena", "quina", "duplasena", "lotomania", "lotofacil", "timemania",
            "diasorte", "supersete", "milionaria" }));
    EXPECT_EQ(o[QStringLiteral("megasena")].toObject(),
        (QJsonObject { { QStringLiteral("concurso"), 2701 },
            { QStringLiteral("data"), QStringLiteral("2024-03-05") } }));
    EXPECT_EQ(o[QStringLiteral("quina")][QStringLiteral("concurso")].toInt(), 11);
    EXPECT_EQ(o[QStringLiteral("lotofacil")][QStringLiteral("concurso")].toInt(), 0);
    EXPECT_TRUE(o[QStringLiteral("lotofacil")][QStringLiteral("concurso")].isDouble());
}

TEST_F(ServiceAnswersTest, ContestMembersAndTierNamesPerGame)
{
    struct Case {
        int game;
        int contest;
        std::set<std::string> tiers;
        std::set<std::string> extras;
    };
    const std::set<std::string> common { "concurso", "data", "acumulado", "dezenas", "ganhadores",
        "premiacoes" };
    const Case cases[] = {
        { kMegaSena, 2700, { "6", "5", "4" }, {} },
        { kQuina, 10, { "5", "4", "3", "2" }, {} },
        { kLotofacil, 7, { "15", "14", "13", "12", "11" }, {} },
        { kLotomania, 1653, { "20", "19", "18", "17", "16", "15", "0" }, {} },
        { kTimemania, 2430, { "7", "6", "5", "4", "3" },
            { "ganhadores_time", "premiacao_time", "time_coracao" } },
        { kDiaDeSorte, 208, { "7", "6", "5", "4" }, { "ganhadores_mes", "premiacao_mes", "mes" } },
        { kSuperSete, 887, { "7", "6", "5", "4", "3" }, {} },
        { kMilionaria, 381, { "62", "61", "52", "51", "42", "41", "32", "31", "22", "21" }, { "trevos" } },
    };
    for (const Case& c : cases) {
        const QJsonArray a = list(c.game, c.contest, c.contest);
        ASSERT_EQ(a.size(), 1) << c.game;
        const QJsonObject o = a[0].toObject();
        std::set<std::string> members = common;
        members.insert(c.extras.begin(), c.extras.end());
        EXPECT_EQ(keysOf(o), members) << c.game;
        EXPECT_EQ(keysOf(o[QStringLiteral("ganhadores")].toObject()), c.tiers) << c.game;
        EXPECT_EQ(keysOf(o[QStringLiteral("premiacoes")].toObject()), c.tiers) << c.game;
        EXPECT_EQ(o[QStringLiteral("concurso")].toInt(), c.contest);
        EXPECT_EQ(o[QStringLiteral("data")].toString(), QStringLiteral("2024-03-05"));
        EXPECT_DOUBLE_EQ(o[QStringLiteral("acumulado")].toDouble(), 1234567.89);

        // Each tier member carries its own slot: the best tier the highest slot.
        const GameRules& rules = gameRules(c.game);
        for (const TierSlot& t : rules.tiers) {
            const QString name = QString::number(t.hits);
            EXPECT_EQ(o[QStringLiteral("ganhadores")][name].toInteger(), t.slot + 1)
                << c.game << " " << t.hits;
            EXPECT_DOUBLE_EQ(o[QStringLiteral("premiacoes")][name].toDouble(), (t.slot + 1) * 10.5);
        }
    }
}

TEST_F(ServiceAnswersTest, ExtrasAndTextsAreTheStoredOnes)
{
    const QJsonObject t = list(kTimemania, 2430, 2430)[0].toObject();
    EXPECT_EQ(t[QStringLiteral("time_coracao")].toString(), QStringLiteral("BARRA FC         /SC"));
    EXPECT_EQ(t[QStringLiteral("ganhadores_time")].toInteger(), 1); // slot 0
    EXPECT_DOUBLE_EQ(t[QStringLiteral("premiacao_time")].toDouble(), 10.5);
    EXPECT_EQ(t[QStringLiteral("dezenas")].toString(), QStringLiteral("21 34 35 38 48 50 64"));

    const QJsonObject d = list(kDiaDeSorte, 208, 208)[0].toObject();
    EXPECT_EQ(d[QStringLiteral("mes")].toString(), QStringLiteral("Março"));
    EXPECT_EQ(d[QStringLiteral("ganhadores_mes")].toInteger(), 1);

    EXPECT_EQ(list(kMilionaria, 381, 381)[0][QStringLiteral("trevos")].toString(), QStringLiteral("03 05"));
    EXPECT_EQ(list(kSuperSete, 887, 887)[0][QStringLiteral("dezenas")].toString(),
        QStringLiteral("11 27 35 49 58 69 79"));
    EXPECT_EQ(list(kLotomania, 1653, 1653)[0][QStringLiteral("dezenas")].toString().left(6),
        QStringLiteral("00 01 "));
}

TEST_F(ServiceAnswersTest, DuplaSenaHasBothDrawsInOneContest)
{
    const QJsonArray a = list(kDuplaSena, 1, 100);
    ASSERT_EQ(a.size(), 1);
    const QJsonObject o = a[0].toObject();
    EXPECT_EQ(keysOf(o),
        (std::set<std::string> { "concurso", "data", "acumulado", "dezenas_1_sorteio", "dezenas_2_sorteio",
            "ganhadores_1_sorteio", "ganhadores_2_sorteio", "premiacoes_1_sorteio",
            "premiacoes_2_sorteio" }));
    EXPECT_EQ(o[QStringLiteral("dezenas_1_sorteio")].toString(), QStringLiteral("01 02 03 04 05 06"));
    EXPECT_EQ(o[QStringLiteral("dezenas_2_sorteio")].toString(), QStringLiteral("11 12 13 14 15 16"));
    EXPECT_EQ(keysOf(o[QStringLiteral("premiacoes_2_sorteio")].toObject()),
        (std::set<std::string> { "6", "5", "4", "3" }));
    EXPECT_EQ(o[QStringLiteral("ganhadores_2_sorteio")][QStringLiteral("3")].toInteger(), 4); // slot 3
}

TEST_F(ServiceAnswersTest, RangesSelectInContestOrder)
{
    const QJsonArray a = list(kMegaSena, 1, 5000);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0][QStringLiteral("concurso")].toInt(), 2700);
    EXPECT_EQ(a[1][QStringLiteral("concurso")].toInt(), 2701);
    EXPECT_EQ(list(kMegaSena, 2701, 2701).size(), 1);
    EXPECT_TRUE(list(kMegaSena, 2702, 3000).isEmpty());
    EXPECT_EQ(ServiceAnswers::contestList(db, kMegaSena, 2702, 3000), QByteArray("[]"));
}

TEST(ServiceAnswers, IsoDate)
{
    EXPECT_EQ(ServiceAnswers::isoDate("19/08/2026"), "2026-08-19");
    EXPECT_EQ(ServiceAnswers::isoDate("2026-08-19"), "2026-08-19");
    EXPECT_EQ(ServiceAnswers::isoDate(""), "");
    EXPECT_EQ(ServiceAnswers::isoDate("1/8/2026"), "1/8/2026");
}
