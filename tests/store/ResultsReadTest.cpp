// Range reads, counts and limits over a store filled from the operator's recorded answers.

#include "StoreTestSupport.h"
#include "core/catalog/Games.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/ResultsLimits.h"
#include "store/results/ResultsWriter.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vtx;

namespace
{

// Fills one results store per suite, then shares it read-only with every test. TearDown closes the
// thread's connections, so each SetUp registers the file again.
class ResultsRead : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Without the recorded results, s_file stays empty and nothing is filled;
        // VTX_REQUIRE_CAIXA in SetUp then fails each test before it reads.
        if (vtxtest::caixaDir().empty())
            return;
        s_dir = new vtxtest::TempDir;
        s_file = vtxtest::freshResultsStore(s_dir->path());
        // Mega Sena up to contest 2505 only, so that a range can run past the newest contest.
        std::vector<ContestRow> rows;
        for (const ContestRow& r : vtxtest::caixaRows(kMegaSena))
            if (r.concurso <= 2505)
                rows.push_back(r);
        for (int game : { kDuplaSena, kTimemania, kDiaDeSorte, kMilionaria }) {
            const auto& g = vtxtest::caixaRows(game);
            rows.insert(rows.end(), g.begin(), g.end());
        }
        QSqlDatabase db = Database::openFile(QStringLiteral("results_read_fill"), s_file);
        // A scratch copy: no need to wait for the disk.
        QSqlQuery(QStringLiteral("PRAGMA synchronous = OFF"), db);
        // Rows of all five games go in a single upsert. Quina is never filled, so its table stays
        // empty for the tests below.
        ResultsWriter::upsert(db, rows);
        // The handle is closed and reset before removeDatabase, since Qt warns and keeps a
        // connection that a QSqlDatabase still refers to.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("results_read_fill"));
    }
    static void TearDownTestSuite()
    {
        // The TempDir destructor removes the folder together with the store copy. Deleting nullptr
        // is harmless when SetUpTestSuite returned early.
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        VTX_REQUIRE_CAIXA();
        Database::registerFile(Database::kMain, s_file);
    }
    void TearDown() override { Database::closeThreadConnections(); }

    static inline vtxtest::TempDir* s_dir = nullptr;
    static inline std::filesystem::path s_file;
};

} // namespace

// Contests 2500..2510 ask for 11 slots, but only 2500..2505 exist. The list keeps length 11, and
// the last 5 slots are blank placeholders. Found() gives 11 here, and CountContests() counts the
// stored contests 1..2505.
TEST_F(ResultsRead, RangePastTheNewestContestKeepsTheFullLength)
{
    TDBResultadoLoterias reader(kMegaSena, 0);
    const TResultadoSorteio list = reader.ReadRange(2500, 2510);
    ASSERT_EQ(list.size(), 11u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list[i].concurso, 2500 + i);
    for (int i = 6; i < 11; ++i) {
        EXPECT_EQ(list[i].concurso, 0);
        EXPECT_TRUE(list[i].dezenas.empty() && list[i].data.empty() && list[i].extra.empty());
    }
    EXPECT_EQ(list[0].dezenas, "05 16 25 32 39 55");
    EXPECT_EQ(list[0].data, "13/07/2022");
    EXPECT_TRUE(list[0].extra.empty());
    EXPECT_EQ(reader.Found(), 11);
    EXPECT_EQ(reader.CountContests(), 2505);
}

// Descending order reverses only the contests found: 2505 sits at index 0 and 2500 at index 5. The
// blank slots stay at the end, from index 6.
TEST_F(ResultsRead, DescendingPutsTheNewestFirst)
{
    TDBResultadoLoterias reader(kMegaSena, 0);
    reader.SetDescending(true);
    const TResultadoSorteio list = reader.ReadRange(2500, 2510);
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(list[0].concurso, 2505);
    EXPECT_EQ(list[0].dezenas, "03 05 19 26 43 51");
    EXPECT_EQ(list[5].concurso, 2500);
    EXPECT_EQ(list[6].concurso, 0);
}

// A range with no stored contest still gives one blank slot per number, but Found() is 0. A
// reversed range (10..9) gives an empty list. kPersonalizado has no table, so it yields 3 blanks
// and zero counts.
TEST_F(ResultsRead, MissingContestsAndGamesWithoutTableFindNothing)
{
    TDBResultadoLoterias mega(kMegaSena, 0);
    const auto none = mega.ReadRange(9000, 9000);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].concurso, 0);
    EXPECT_EQ(mega.Found(), 0);
    EXPECT_TRUE(mega.ReadRange(10, 9).empty());
    EXPECT_EQ(mega.Found(), 0);

    TDBResultadoLoterias custom(kPersonalizado, 0);
    const auto list = custom.ReadRange(1, 3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].concurso, 0);
    EXPECT_EQ(custom.Found(), 0);
    EXPECT_EQ(custom.CountContests(), 0);
}

// Each game's extra column fills extra, and Dupla Sena fills none. The draw argument picks between
// the two Dupla Sena draws of contest 1, which have different numbers. This reader gets the store
// path directly as its third argument.
TEST_F(ResultsRead, ExtraTextComesFromTheGamesExtraColumn)
{
    struct Case {
        int game, draw, contest;
        const char* dezenas;
        const char* extra;
    };
    const Case cases[] = {
        { kTimemania, 0, 1307, "11 17 26 29 32 40 54 70", "U BARBARENSE/SP" },
        { kDiaDeSorte, 0, 1, "03 05 08 09 19 21 30", "Fevereiro" },
        { kDiaDeSorte, 0, 208, "02 04 17 21 28 29 31", "Outubro" },
        { kMilionaria, 0, 381, "23 32 33 38 45 46", "03 05" },
        { kDuplaSena, 1, 1, "07 15 24 41 48 50", "" },
        { kDuplaSena, 2, 1, "09 37 41 43 44 49", "" },
    };
    for (const Case& c : cases) {
        TDBResultadoLoterias reader(c.game, c.draw, s_file);
        const auto list = reader.ReadRange(c.contest, c.contest);
        ASSERT_EQ(reader.Found(), 1) << c.game << "/" << c.contest;
        EXPECT_EQ(list[0].dezenas, c.dezenas) << c.game << "/" << c.contest;
        EXPECT_EQ(list[0].extra, c.extra) << c.game << "/" << c.contest;
    }
}

// LowestHighest, ContestAggregate and StoredDraws take display names and match case exactly, so
// "mega sena" finds nothing. NewestContest takes table names such as "dia_sorte".
TEST_F(ResultsRead, LimitsAndCountsByGameName)
{
    QSqlDatabase db = Database::connection(Database::kMain);
    EXPECT_EQ(ResultsLimits::LowestHighest(db, "Mega Sena").inicio, 1);
    EXPECT_EQ(ResultsLimits::LowestHighest(db, "Mega Sena").fim, 2505);
    EXPECT_EQ(ResultsLimits::ContestAggregate(db, "MAX", "Mega Sena"), 2505);
    EXPECT_EQ(ResultsLimits::ContestAggregate(db, "MIN", "Timemania"), 1);
    EXPECT_EQ(ResultsLimits::ContestAggregate(db, "MAX", "Milionária"), 381);
    // An empty table and a name without a table both give zeros.
    for (const char* name : { "Quina", "Personalizado", "mega sena" }) {
        const ContestBounds b = ResultsLimits::LowestHighest(db, name);
        EXPECT_EQ(b.inicio, 0) << name;
        EXPECT_EQ(b.fim, 0) << name;
        EXPECT_EQ(ResultsLimits::ContestAggregate(db, "MAX", name), 0) << name;
        EXPECT_EQ(ResultsLimits::StoredDraws(db, name), 0) << name;
    }
    // "Dupla Sena" and "Dupla Sena 2" each count the rows of their own draw's table.
    EXPECT_EQ(ResultsLimits::StoredDraws(db, "Dupla Sena"), 2997);
    EXPECT_EQ(ResultsLimits::StoredDraws(db, "Dupla Sena 2"), 2997);
    EXPECT_EQ(ResultsLimits::StoredDraws(db, "TimeMania"), 2430);
    EXPECT_EQ(ResultsLimits::NewestContest(db, "dia_sorte"), 1276);
    EXPECT_EQ(ResultsLimits::NewestContest(db, "quina"), 0);
    // A name or aggregate carrying extra SQL is refused with StoreError and never run.
    EXPECT_THROW(ResultsLimits::NewestContest(db, "mega_sena; DROP TABLE quina"), StoreError);
    EXPECT_THROW(ResultsLimits::ContestAggregate(db, "SUM(1)) FROM quina; --", "Mega Sena"), StoreError);
}
