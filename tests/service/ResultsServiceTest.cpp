#include "service/ResultsService.h"

#include "ServiceTestSupport.h"
#include "store/results/ResultsWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

const std::string kToken(ResultsService::kDefaultToken);

class ResultsServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = vtxtest::freshServiceStore(dir, QStringLiteral("service_test"));
        ContestRow r;
        r.table = "mega_sena";
        r.data = "18/08/2026";
        r.dezenas = "01 02 03 04 05 06";
        std::vector<ContestRow> rows;
        for (int c = 1; c <= 30; ++c) {
            r.concurso = c;
            rows.push_back(r);
        }
        ResultsWriter::upsert(db, rows);
    }
    void TearDown() override { Database::closeThreadConnections(); }

    ResultsService service(ResultsService::Options options = {})
    {
        return ResultsService(QStringLiteral("service_test"), options);
    }

    vtxtest::TempDir dir;
};

QJsonDocument json(const ResultsService::Reply& r)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.body));
}

} // namespace

TEST_F(ResultsServiceTest, AnswersTheTwoPaths)
{
    ResultsService s = service();
    const auto newest = s.handle("/v1/json/" + kToken + "/info/ultimosconcursos");
    EXPECT_EQ(newest.status, 200);
    EXPECT_EQ(json(newest)[QStringLiteral("megasena")][QStringLiteral("concurso")].toInt(), 30);

    const auto range = s.handle("/v1/json/" + kToken + "/megasena/listar/5/7");
    EXPECT_EQ(range.status, 200);
    ASSERT_EQ(json(range).array().size(), 3);
    EXPECT_EQ(json(range).array()[0][QStringLiteral("concurso")].toInt(), 5);

    // Ranges may start at 0 and pass the newest contest; the answer holds the stored ones.
    EXPECT_EQ(json(s.handle("/v1/json/" + kToken + "/megasena/listar/0/100")).array().size(), 30);
    EXPECT_EQ(s.handle("/v1/json/" + kToken + "/quina/listar/1/1").body, "[]");
}

TEST_F(ResultsServiceTest, WrongTokenGets401AndNoData)
{
    ResultsService::Options custom;
    custom.token = "OutroToken123";
    for (const auto& [token, path] : std::vector<std::pair<std::string, std::string>> {
             { "", "/v1/json/x/info/ultimosconcursos" },
             { "", "/v1/json//info/ultimosconcursos" },
             { "", "/v1/json/" + kToken + "x/megasena/listar/1/2" },
             { "", "/v1/json/" + kToken.substr(0, 31) + "/megasena/listar/1/2" },
             { "custom", "/v1/json/" + kToken + "/info/ultimosconcursos" },
         }) {
        ResultsService s = token.empty() ? service() : service(custom);
        const auto r = s.handle(path);
        EXPECT_EQ(r.status, 401) << path;
        EXPECT_EQ(r.body.find("concurso"), std::string::npos) << r.body;
        EXPECT_TRUE(json(r)[QStringLiteral("erro")].isString()) << r.body;
    }
    EXPECT_EQ(service(custom).handle("/v1/json/OutroToken123/megasena/listar/1/2").status, 200);
}

TEST_F(ResultsServiceTest, BadRequestsGetClearJsonErrors)
{
    ResultsService::Options narrow;
    narrow.maxRange = 10;
    ResultsService s = service(narrow);
    const std::string base = "/v1/json/" + kToken;
    const std::pair<std::string, int> cases[] = {
        { "/", 404 },
        { "", 404 },
        { "/v2/json/" + kToken + "/info/ultimosconcursos", 404 },
        { base, 404 },
        { base + "/", 404 },
        { base + "/info", 404 },
        { base + "/info/ultimosconcursos/", 404 },
        { base + "/info/outra", 404 },
        { base + "/megasena/listar/1", 404 },
        { base + "/megasena/listar/1/2/3", 404 },
        { base + "/megasena/mostrar/1/2", 404 },
        { base + "/mega_sena/listar/1/2", 404 },
        { base + "/personalizado/listar/1/2", 404 },
        { base + "/megasena/listar/5/4", 400 },
        { base + "/megasena/listar/1/11", 400 },
        { base + "/megasena/listar/-1/2", 400 },
        { base + "/megasena/listar/+1/2", 400 },
        { base + "/megasena/listar/1/2x", 400 },
        { base + "/megasena/listar/1.5/2", 400 },
        { base + "/megasena/listar//2", 400 },
        { base + "/megasena/listar/1/99999999999999999999", 400 },
        { base + "/megasena/listar/1/%32", 400 },
    };
    for (const auto& [path, status] : cases) {
        const auto r = s.handle(path);
        EXPECT_EQ(r.status, status) << path;
        const QJsonObject o = json(r).object();
        EXPECT_FALSE(o[QStringLiteral("erro")].toString().isEmpty()) << path << " -> " << r.body;
        EXPECT_EQ(o[QStringLiteral("status")].toInt(), status) << path;
    }
    EXPECT_EQ(s.handle(base + "/megasena/listar/1/10").status, 200);
}

TEST_F(ResultsServiceTest, AFailingStoreGets500NotACrash)
{
    Database::registerFile(QStringLiteral("service_missing"), dir / "nao_existe.db");
    ResultsService s(QStringLiteral("service_missing"), {});
    EXPECT_EQ(s.handle("/v1/json/" + kToken + "/info/ultimosconcursos").status, 500);
    EXPECT_EQ(s.handle("/v1/json/" + kToken + "/quina/listar/1/2").status, 500);
}

TEST_F(ResultsServiceTest, LoggedPathsNeverShowTheToken)
{
    ResultsService s = service();
    const std::pair<std::string, std::string> cases[] = {
        { "/v1/json/" + kToken + "/info/ultimosconcursos", "/v1/json/***/info/ultimosconcursos" },
        { "/v1/json/wrong/megasena/listar/1/2", "/v1/json/***/megasena/listar/1/2" },
        { "/v1/xml/" + kToken + "/a", "/v1/xml/***/a" },
        { "/outro/" + kToken + "/x", "/outro/***/x" },
        { "/a\nb\x1b", "/a?b?" },
    };
    for (const auto& [path, logged] : cases)
        EXPECT_EQ(s.loggablePath(path), logged);
    EXPECT_LE(s.loggablePath("/" + std::string(10000, 'a')).size(), 310u);
}
