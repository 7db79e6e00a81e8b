// Prize estimates over small hand-made tables, where each fallback is visible.

#include "store/results/PrizeEstimates.h"

#include "StoreTestSupport.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"

#include <gtest/gtest.h>
#include <map>

using namespace vtx;

namespace
{

// Each test gets a fresh results store opened under one fixed connection name. TearDown closes the
// connection and drops the handle before removeDatabase so the name can be reused by the next
// test.
class PrizeEstimatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = vtxtest::freshResultsStore(dir.path());
        db = Database::openFile(QStringLiteral("prize_estimates"), file);
    }
    void TearDown() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("prize_estimates"));
    }

    // Only table, contest and accumulated amount vary; the date and numbers are fixed valid
    // values.
    static ContestRow row(const char* table, int contest, double acumulado)
    {
        ContestRow r;
        r.table = table;
        r.concurso = contest;
        r.data = "01/01/2020";
        r.dezenas = "01 02 03 04 05 06";
        r.acumulado = acumulado;
        return r;
    }

    // Builds a game with its id, table, tier range from..to, and a lookup from tier keys such as
    // "P5" to column names. An unknown key yields an empty string.
    static PrizeEstimateGame game(
        int jogo, const char* table, int from, int to, std::map<std::string, std::string> keys)
    {
        return { jogo, table, from, to, [keys](std::string_view k) {
                    const auto it = keys.find(std::string(k));
                    return it == keys.end() ? std::string() : it->second;
                } };
    }

    vtxtest::TempDir dir;
    std::filesystem::path file;
    QSqlDatabase db;
};

} // namespace

TEST_F(PrizeEstimatesTest, WindowIsTheNewestStoredContestsNotANumberRange)
{
    // Contests 1..6 and 20: the window of 3 is 20, 6 and 5, not 18..20 (one contest).
    std::vector<ContestRow> rows;
    for (int c : { 1, 2, 3, 4, 5, 6, 20 }) {
        ContestRow r = row("mega_sena", c, 0);
        r.prem[6] = 0;
        r.prem[5] = 100.0 * c;
        r.prem[4] = 0;
        rows.push_back(r);
    }
    ResultsWriter::upsert(db, rows);
    const auto g = game(kMegaSena, "mega_sena", 5, 5, { { "P5", "PREM_5" } });
    // Stored rows are ordered by contest and the newest three are taken: 20, 6, 5 give 2000, 600
    // and 500, which average 1033.33.
    EXPECT_DOUBLE_EQ(PrizeEstimates::Compute(db, g, 3)[5], (2000.0 + 600.0 + 500.0) / 3);
}

// The window of 5 is contests 6..10. Tier 5 averages only its positive prizes, 600, 800 and 1000,
// to 800. Tiers 6 and 4 pay nothing there, so they fall back to contest 10's accumulated 10000. P3
// maps to a text that is no plain column and is left at 0.
TEST_F(PrizeEstimatesTest, AverageOfPositivePrizesInTheWindowElseTheNewestAccumulated)
{
    std::vector<ContestRow> rows;
    for (int c = 1; c <= 10; ++c) {
        ContestRow r = row("mega_sena", c, 1000.0 * c);
        r.prem[6] = c == 3 ? 5e6 : 0; // paid only outside the window
        r.prem[5] = c <= 5 ? 99999 : (c % 2 == 0 ? 100.0 * c : 0); // window: 600, 800, 1000
        r.prem[4] = 0;
        rows.push_back(r);
    }
    ResultsWriter::upsert(db, rows);
    const auto g = game(kMegaSena, "mega_sena", 3, 6,
        { { "P6", "PREM_6" }, { "P5", "PREM_5" }, { "P4", "PREM_4" },
            { "P3", "PREM_3; DROP TABLE mega_sena" } });

    const PrizeTable est = PrizeEstimates::Compute(db, g, 5);
    EXPECT_DOUBLE_EQ(est[5], 800.0);
    EXPECT_DOUBLE_EQ(est[6], 10000.0);
    EXPECT_DOUBLE_EQ(est[4], 10000.0);
    EXPECT_DOUBLE_EQ(est[3], 0.0); // no prize column of the table: not estimated
    // A window of 1 is contest 10 alone. A window of 8 reaches back to contest 3 and so picks up
    // its 5e6.
    EXPECT_DOUBLE_EQ(PrizeEstimates::Compute(db, g, 1)[5], 1000.0);
    EXPECT_DOUBLE_EQ(PrizeEstimates::Compute(db, g, 3)[5], 900.0); // 8..10, the unpaid 9 left out
    EXPECT_DOUBLE_EQ(PrizeEstimates::Compute(db, g, 8)[6], 5e6);
    // After the odd P3 column text, the table still accepts a new row.
    EXPECT_EQ(ResultsWriter::upsert(db, { row("mega_sena", 11, 0) }), 1u); // the table survived
}

// For Lotomania, slot 0 (the no-hit tier) falls back to its newest positive prize anywhere in the
// table, not to the accumulated 777. P20 reads PREM_6, which is 1000 in every contest.
TEST_F(PrizeEstimatesTest, LotomaniaNoHitTierFallsBackToItsNewestPositivePrize)
{
    std::vector<ContestRow> rows;
    for (int c = 1; c <= 10; ++c) {
        ContestRow r = row("lotomania", c, 777);
        r.prem[6] = 1000;
        r.prem[0] = c == 2 ? 50.5 : (c == 4 ? 60.0 : 0);
        rows.push_back(r);
    }
    ResultsWriter::upsert(db, rows);
    const auto g = game(kLotomania, "lotomania", 20, 20, { { "P20", "PREM_6" } });
    PrizeTable est = PrizeEstimates::Compute(db, g, 5);
    EXPECT_DOUBLE_EQ(est[20], 1000.0);
    EXPECT_DOUBLE_EQ(est[0], 60.0); // not paid in 6..10: contest 4's prize, not the accumulated amount

    rows[9].prem[0] = 30; // now paid inside the window
    ResultsWriter::upsert(db, { rows[9] });
    est = PrizeEstimates::Compute(db, g, 5);
    EXPECT_DOUBLE_EQ(est[0], 30.0);
}

// No tier keys are given, yet all ten slots are placed. Slot s goes to code (s/2+2)*10 + (s%2+1),
// the numbers then the clovers: slot 9 becomes 62 and slot 0 becomes 21.
TEST_F(PrizeEstimatesTest, MilionariaSlotsGoToTheirTierCodes)
{
    ContestRow r = row("milionaria", 1, 0);
    for (int slot = 0; slot <= 9; ++slot)
        r.prem[slot] = 100.0 + slot;
    ResultsWriter::upsert(db, { r });
    const PrizeTable est = PrizeEstimates::Compute(db, game(kMilionaria, "milionaria", 0, 0, {}), 5);
    const std::pair<int, int> codeOfSlot[] = { { 9, 62 }, { 8, 61 }, { 7, 52 }, { 6, 51 }, { 5, 42 },
        { 4, 41 }, { 3, 32 }, { 2, 31 }, { 1, 22 }, { 0, 21 } };
    double total = 0;
    for (const auto& [slot, code] : codeOfSlot) {
        EXPECT_DOUBLE_EQ(est[code], 100.0 + slot) << code;
        total += est[code];
    }
    double all = 0;
    for (double v : est)
        all += v;
    EXPECT_DOUBLE_EQ(all, total); // nothing stored anywhere else
}

// The custom game has no table and an empty quina table has no rows, so every entry stays 0 even
// though a column is mapped.
TEST_F(PrizeEstimatesTest, NothingForTheCustomGameOrAnEmptyTable)
{
    const auto custom
        = PrizeEstimates::Compute(db, game(kPersonalizado, "", 1, 6, { { "P6", "PREM_6" } }), 5);
    const auto empty = PrizeEstimates::Compute(db, game(kQuina, "quina", 2, 5, { { "P5", "PREM_6" } }), 5);
    for (std::size_t i = 0; i < custom.size(); ++i) {
        EXPECT_EQ(custom[i], 0.0);
        EXPECT_EQ(empty[i], 0.0);
    }
}

// The window and the tier columns come from config.ini: media_rateio=2, tiers 4..5, P5 read from
// PREM_6 and P4 from PREM_5. Tier 4 averages contests 2 and 3, 20 and 30, to 25. Tier 5 was never
// paid, so it takes contest 3's accumulated 150.
TEST_F(PrizeEstimatesTest, ReadsTheTierColumnsFromTheGameSettings)
{
    vtxtest::writeFile(dir / "config.ini",
        "[Config]\r\nmedia_rateio=2\r\n[Quina]\r\nprem_inicio=4\r\nprem_fim=5\r\nP5=PREM_6\r\nP4=PREM_5\r\n");
    TInfoJogo info(dir / "config.ini");
    info.Load(kQuina, 0);
    std::vector<ContestRow> rows;
    for (int c = 1; c <= 3; ++c) {
        ContestRow r = row("quina", c, 50.0 * c);
        r.prem[6] = 0;
        r.prem[5] = 10.0 * c;
        rows.push_back(r);
    }
    ResultsWriter::upsert(db, rows);
    const PrizeTable est = PrizeEstimates::Compute(db, info, info.mediaRateio);
    EXPECT_DOUBLE_EQ(est[4], 25.0); // contests 2 and 3
    EXPECT_DOUBLE_EQ(est[5], 150.0); // never paid: contest 3's accumulated amount
}
