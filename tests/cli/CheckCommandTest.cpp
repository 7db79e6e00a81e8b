// `check` and `simulate` through the command line, with the operator's recorded results in the
// results base: the prize money of the report must be the average of the operator's prizes over
// the window, computed here by hand from the recorded answers.

#include "cli/CliApp.h"
#include "core/betline/TFormatar.h"
#include "core/catalog/Games.h"
#include "store/StoreTestSupport.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

using namespace vtxtest;

namespace {

// Gives each test its own copy of the staged data directory and points VANTRIX_DATA_ROOT at it for
// the object's lifetime. The destructor restores the previous value, or unsets the variable, so
// the CLI reads and writes only the copy.
class DataRootCopy {
public:
    DataRootCopy()
    {
        std::filesystem::copy(stagedData(), m_dir.path(), std::filesystem::copy_options::recursive);
        if (const char* old = std::getenv("VANTRIX_DATA_ROOT"))
            m_old = old;
        ::setenv("VANTRIX_DATA_ROOT", m_dir.path().c_str(), 1);
    }
    ~DataRootCopy()
    {
        // An empty m_old is taken as "nothing to restore".
        if (m_old.empty())
            ::unsetenv("VANTRIX_DATA_ROOT");
        else
            ::setenv("VANTRIX_DATA_ROOT", m_old.c_str(), 1);
    }
    const std::filesystem::path& path() const { return m_dir.path(); }
    std::filesystem::path resultsFile() const
    {
        // The results base inside the copy; store writes here.
        return m_dir.path() / "resultados" / "base_dados_universal.vbd";
    }

    // Writes rows into the copy's results base.
    void store(const std::vector<vtx::ContestRow>& rows) const
    {
        // The QSqlDatabase handle lives in an inner block so no copy of it is still alive when
        // removeDatabase drops the named connection.
        const QString name = QStringLiteral("check_command_test");
        {
            QSqlDatabase db = vtx::Database::openFile(name, resultsFile());
            // upsert throws StoreError on failure, which ends the test.
            vtx::ResultsWriter::upsert(db, rows);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    TempDir m_dir;
    std::string m_old;
};

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the CLI in process, with the program name prepended, an empty standard input, and captured
// output and error streams. argv points into args, which outlives the call.
CliRun cli(std::vector<std::string> args)
{
    args.insert(args.begin(), "vantrix-cli");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    const int code = vtx::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return { code, out.str(), err.str() };
}

std::vector<std::string> tokens(const std::string& line)
{
    // Splits on whitespace, turning the stored dezenas text into one token per drawn number.
    std::istringstream s(line);
    std::vector<std::string> out;
    for (std::string t; s >> t;)
        out.push_back(t);
    return out;
}

std::string join(const std::vector<std::string>& t)
{
    std::string out;
    for (const auto& s : t)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

// A bet of `size` numbers holding `hits` of the drawn numbers, the rest from outside them.
std::string betWithHits(const std::vector<std::string>& drawn, int hits, int size, int last)
{
    // Takes the first `hits` drawn tokens, then adds the smallest undrawn numbers from 1 upward,
    // zero-padded to two digits, until the bet has `size` numbers or `last` is passed. For Mega
    // Sena with hits 4 and size 6, that is four drawn numbers plus the two smallest undrawn ones.
    std::vector<std::string> bet(drawn.begin(), drawn.begin() + hits);
    for (int n = 1; static_cast<int>(bet.size()) < size && n <= last; ++n) {
        const std::string t = vtx::TFormatar::zeroPadded(n, 2);
        if (std::find(drawn.begin(), drawn.end(), t) == drawn.end())
            bet.push_back(t);
    }
    // Sorted as text, which matches numeric order for two-digit padded tokens.
    std::sort(bet.begin(), bet.end());
    return join(bet);
}

// A prize tier by its hit count and the PREM slot holding its prize; Lotofácil's 11 to 15 hits sit
// in slots 2 to 6.
struct Tier {
    int hits;
    int slot; // PREM_n column of the tier
};

struct RealCase {
    int game;
    const char* name;
    int last; // largest number
    int betSize;
    std::vector<Tier> tiers;
};

} // namespace

// The prize estimates for a few recent contests equal the average of the operator's recorded
// prizes over the newest 5 contests (media_rateio), or the newest accumulated amount when the
// window paid nothing.
TEST(CheckCommand, PrizeMoneyIsTheOperatorsAverageOverTheWindow)
{
    // The test is skipped unless the recorded operator rows are available.
    VTX_REQUIRE_CAIXA();
    for (const RealCase& rc :
        { RealCase { vtx::kMegaSena, "Mega Sena", 60, 6, { { 4, 4 }, { 5, 5 }, { 6, 6 } } },
            RealCase { vtx::kLotofacil, "Lotofácil", 25, 15,
                { { 11, 2 }, { 12, 3 }, { 13, 4 }, { 14, 5 }, { 15, 6 } } } }) {
        DataRootCopy root;
        std::vector<vtx::ContestRow> rows = caixaRows(rc.game);
        // Sorted by contest so that a prefix of rows is the oldest contests and rows[upTo - 1] is
        // the newest stored.
        std::sort(
            rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.concurso < b.concurso; });
        // Over 100 rows guarantees that each of the three store steps below adds rows.
        ASSERT_GT(rows.size(), 100u);
        std::size_t stored = 0;
        // Stores the rows in three batches, checking the report after each: all but the newest 60,
        // then all but the newest 9, then all. stored marks what is already written, so each batch
        // is the slice [stored, upTo) and the window moves forward each time.
        for (const std::size_t upTo : { rows.size() - 60, rows.size() - 9, rows.size() }) {
            root.store(std::vector<vtx::ContestRow>(
                rows.begin() + static_cast<long>(stored), rows.begin() + static_cast<long>(upTo)));
            stored = upTo;
            const vtx::ContestRow& newest = rows[upTo - 1];
            // The newest stored draw becomes the --result, so the bets' hits are counted against
            // it.
            const std::vector<std::string> drawn = tokens(newest.dezenas);

            std::string bets;
            // One bet per tier, each holding that tier's hit count of the newest draw, one per
            // CRLF-ended line.
            for (const Tier& t : rc.tiers)
                bets += betWithHits(drawn, t.hits, rc.betSize, rc.last) + "\r\n";
            writeFile(root.path() / "bets.txt", bets);
            const CliRun r = cli({ "check", "--game", rc.name, "--result", newest.dezenas, "--date",
                "01/01/2026", (root.path() / "bets.txt").string() });
            ASSERT_EQ(r.code, 0) << r.err;

            for (const Tier& t : rc.tiers) {
                double sum = 0;
                int n = 0;
                // Walks back from the newest stored row while the contest is within newest - 4,
                // the five contests of media_rateio; newest 2700 covers 2696 to 2700. Only
                // positive prizes enter the sum and the divisor.
                for (std::size_t i = upTo; i-- > 0 && rows[i].concurso >= newest.concurso - 4;)
                    if (rows[i].prem[static_cast<std::size_t>(t.slot)] > 0) {
                        sum += rows[i].prem[static_cast<std::size_t>(t.slot)];
                        ++n;
                    }
                // With no positive prize in the window, the expected value falls back to the
                // newest contest's accumulated amount.
                const double expected = n > 0 ? sum / n : newest.acumulado;
                // Each tier has exactly one winning bet, so its line reads 00000001.
                const std::string line = "   00000001 Cartelas com " + vtx::TFormatar::zeroPadded(t.hits, 2)
                    + " Pontos => " + vtx::TFormatar::money(expected) + "\n";
                EXPECT_NE(r.out.find(line), std::string::npos) << rc.name << " contest " << newest.concurso
                                                               << " tier " << t.hits << ": " << line << r.out;
            }
        }
    }
}

TEST(CheckCommand, SimulateOverStoredContestsNumbersTheDrawsByContest)
{
    VTX_REQUIRE_CAIXA();
    DataRootCopy root;
    // The first 30 contests only, oldest first, so rows[11] is contest 12.
    std::vector<vtx::ContestRow> rows = caixaRows(vtx::kMegaSena);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.concurso < b.concurso; });
    rows.resize(30);
    root.store(rows);
    // The bet is contest 12's draw: that contest wins the sena.
    writeFile(root.path() / "bets.txt", rows[11].dezenas + "\r\n");
    // Contests 10 to 20 inclusive make 11 simulations.
    const CliRun r = cli({ "simulate", "--game", "Mega Sena", "--contests", "10-20", "--date", "01/01/2026",
        (root.path() / "bets.txt").string() });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("   SIMULACAO: 00000012\n   -------------------\n   -> Dezenas Sorteadas: "
                  + rows[11].dezenas + "\n\n   00000001 Cartelas com 06 Pontos\n"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("   Total de Simulações: 11\n"), std::string::npos) << r.out;
    // R$ 66,00 over 11 simulations is 6,00 per simulated bet.
    EXPECT_NE(r.out.find("     VALOR TOTAL JOGO: R$ 66,00\n"), std::string::npos) << r.out;

    // The test expects Quina to have no stored rows in the copy, so simulate exits with 1 and an
    // empty-base message.
    const CliRun empty
        = cli({ "simulate", "--game", "Quina", "--contests", "1-5", (root.path() / "bets.txt").string() });
    EXPECT_EQ(empty.code, 1);
    EXPECT_NE(empty.err.find("Banco de resultados vazio"), std::string::npos) << empty.err;
}

// --paid values each prize with what its contest paid; --per-bet says what each bet won.
TEST(CheckCommand, SimulatePaysWhatEachContestPaid)
{
    VTX_REQUIRE_CAIXA();
    DataRootCopy root;
    std::vector<vtx::ContestRow> rows = caixaRows(vtx::kMegaSena);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.concurso < b.concurso; });
    rows.resize(30);
    // Contest 12's prizes are replaced with fixed amounts: 1.234.567,89 for six hits and 40.000
    // for five.
    rows[11].prem = {};
    rows[11].prem[6] = 1234567.89;
    rows[11].prem[5] = 40000;
    root.store(rows);
    // Contest 12's draw and one number more: 1 sena and 6 quinas there.
    std::string extra = "60";
    // Picks the first of 60 down to 54 not found in the draw text as a seventh number. Seven
    // numbers make 7 six-number bets: one equal to the draw (a sena) and six with the extra number
    // and five drawn ones (quinas).
    for (const char* n : { "60", "59", "58", "57", "56", "55", "54" })
        if (rows[11].dezenas.find(n) == std::string::npos) {
            extra = n;
            break;
        }
    writeFile(root.path() / "bets.txt", rows[11].dezenas + " " + extra + "\r\n");
    const CliRun r = cli({ "simulate", "--game", "Mega Sena", "--contests", "12-12", "--paid", "--per-bet", "--date",
        "01/01/2026", (root.path() / "bets.txt").string() });
    ASSERT_EQ(r.code, 0) << r.err;
    // 6 quinas × 40.000 = 240.000. Adding the sena gives 1.474.567,89 in total, and the 7 bets
    // cost 42,00.
    EXPECT_NE(r.out.find("   00000006 Cartelas com 05 Pontos => R$ 240.000,00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("   00000001 Cartelas com 06 Pontos => R$ 1.234.567,89\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("   TOTAL DA PREMIAÇÃO: R$ 1.474.567,89\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("     VALOR TOTAL JOGO: R$ 42,00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("   Cartela 1: 1 sena, 6 quinas\n"), std::string::npos) << r.out;

    // --paid without --contests is refused with exit 2 and a message naming --contests.
    const CliRun wrong = cli({ "simulate", "--game", "Mega Sena", "--random", "3", "--pool", "01 02 03 04 05 06 07",
        "--numbers", "6", "--paid", (root.path() / "bets.txt").string() });
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("--contests"), std::string::npos) << wrong.err;
}

TEST(CheckCommand, ArgumentsAndValidationsInOrder)
{
    DataRootCopy root;
    writeFile(root.path() / "bets.txt", "01 02 03 04 05 06 07 | MARÇO\r\n");
    const std::string bets = (root.path() / "bets.txt").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;
    };
    // Each case must be refused with exit 2, the given text on stderr, and nothing on stdout. Dia
    // de Sorte and TimeMania are checked here without their month or team.
    for (const Case& c : {
             Case { { "check", "--game", "Dia de Sorte", "--result", "01 02 03 04 05 06 07", bets }, 2,
                 "Mês de Sorte" },
             Case { { "check", "--game", "TimeMania", "--result", "01 02 03 04 05 06 07", bets }, 2,
                 "Time do Coração" },
             Case { { "check", "--game", "Bingo", "--result", "01", bets }, 2, "jogo desconhecido" },
             Case { { "check", "--game", "Mega Sena", "--result", " ", bets }, 2, "Informe as dezenas" },
             Case { { "check", "--game", "Mega Sena", "--result", "01", "--mode", "~", bets }, 2,
                 "tipo de busca" },
             Case { { "simulate", "--game", "Mega Sena", "--mode", "<", "--random", "3", "--pool", "01 02",
                        bets },
                 2, "tipo de busca" },
             Case { { "simulate", "--game", "Mega Sena", bets }, 2, "origem dos sorteios" },
             Case { { "simulate", "--game", "Mega Sena", "--random", "3", "--pool", "01 02 03 04 05 06",
                        "--numbers", "6", bets },
                 2, "mais dezenas" },
         }) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.err << r.out << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }

    // A Windows-1252 bets file: the month still matches.
    writeFile(root.path() / "cp1252.txt", "01 02 03 04 05 06 07 | MAR\xC7O\r\n");
    // Bet 01 to 07 against result 01 02 03 04 10 11 12 shares four numbers, and with the month
    // given the line must show one prize.
    const CliRun ok = cli({ "check", "--game", "Dia de Sorte", "--result", "01 02 03 04 10 11 12", "--month",
        "Março", "--show-lines", "--date", "01/01/2026", (root.path() / "cp1252.txt").string() });
    ASSERT_EQ(ok.code, 0) << ok.err;
    EXPECT_NE(ok.out.find("   Cartela: 00000001 com 00000001 premiação\n"), std::string::npos) << ok.out;

    // Seeded random draws repeat.
    writeFile(root.path() / "mega.txt", "01 02 03 04 05 06\r\n");
    const std::vector<std::string> sim { "simulate", "--game", "Mega Sena", "--random", "50", "--pool",
        "01 02 03 04 05 06 07 08 09 10", "--numbers", "6", "--seed", "5", "--date", "01/01/2026",
        (root.path() / "mega.txt").string() };
    // The same seed and the same arguments must print identical output.
    const CliRun a = cli(sim), b = cli(sim);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("   Total de Simulações: 50\n"), std::string::npos) << a.out;
}

// Bets and results are read against the game: unpadded numbers are the bet's numbers (no false
// Sena, and the bet is paid), and what is no bet or draw of the game is refused with its reason.
TEST(CheckCommand, BetsAndResultsAreReadAgainstTheGame)
{
    DataRootCopy root;
    writeFile(root.path() / "unpadded.txt", "1 2 3 4 5 6\r\n");
    const std::string unpadded = (root.path() / "unpadded.txt").string();
    // Bet "1 2 3 4 5 6" against 10 20 30 40 50 60 must be read as the numbers 1 to 6, not matched
    // by text. There is no six-point winner and no prize block, yet the bet is still charged R$
    // 6,00.
    const CliRun r = cli({ "check", "--game", "Mega Sena", "--result", "10 20 30 40 50 60", "--date",
        "01/01/2026", unpadded });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("   00000000 Cartelas com 06 Pontos => R$ 0,00\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("CARTELAS PREMIADAS"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("     VALOR TOTAL JOGO: R$ 6,00\n"), std::string::npos) << r.out;
    // An unpadded result against a padded bet: all six numbers are hits, not four.
    writeFile(root.path() / "padded.txt", "04 05 30 33 41 52\r\n");
    // An unpadded 4 and 5 in the result must match the padded 04 and 05 of the bet, giving six
    // hits.
    const CliRun six = cli({ "check", "--game", "Mega Sena", "--result", "4 5 30 33 41 52", "--date",
        "01/01/2026", (root.path() / "padded.txt").string() });
    ASSERT_EQ(six.code, 0) << six.err;
    EXPECT_NE(six.out.find("   06 Pontos Na Cartela 00000001\n"), std::string::npos) << six.out;

    struct Case {
        const char* game;
        const char* result;
        const char* err;
    };
    // A Mega Sena file checked as Dia de Sorte.
    const CliRun other = cli(
        { "check", "--game", "Dia de Sorte", "--result", "01 02 03 04 05 06 07", "--month", "Março", unpadded });
    EXPECT_EQ(other.code, 2) << other.out;
    EXPECT_NE(other.err.find("não é uma aposta de Dia de Sorte"), std::string::npos) << other.err;
    // A Mega Sena result with the wrong count of numbers is refused with exit 2, and the message
    // names the count given.
    for (const Case& c : { Case { "Mega Sena", "01 02 03 04 05 06 07 08", "tem 6 números; foram informados 8" },
             Case { "Mega Sena", "01 02 03", "foram informados 3" } }) {
        const CliRun bad = cli({ "check", "--game", c.game, "--result", c.result, unpadded });
        EXPECT_EQ(bad.code, 2) << bad.out;
        EXPECT_NE(bad.err.find(c.err), std::string::npos) << bad.err;
        EXPECT_TRUE(bad.out.empty());
    }
}

// Dupla Sena: both draws in one report; the bet is paid once.
TEST(CheckCommand, DuplaSenaBothDrawsCostOnce)
{
    DataRootCopy root;
    writeFile(root.path() / "dupla.txt", "01 02 03 04 05 06\r\n");
    const std::string bets = (root.path() / "dupla.txt").string();
    const CliRun one = cli({ "check", "--game", "Dupla Sena", "--result", "01 02 03 04 05 06", "--date",
        "01/01/2026", bets });
    ASSERT_EQ(one.code, 0) << one.err;
    const auto cost = [](const std::string& out) {
        const std::size_t at = out.find("     VALOR TOTAL JOGO: ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    // The second draw is given unsorted and must be printed sorted. The bet hits 6 in the first
    // draw and 4 in the second.
    const CliRun both = cli({ "check", "--game", "Dupla Sena", "--result", "01 02 03 04 05 06", "--result2",
        "01 02 03 04 50 49", "--date", "01/01/2026", bets });
    ASSERT_EQ(both.code, 0) << both.err;
    EXPECT_NE(both.out.find("   1º SORTEIO: 01 02 03 04 05 06\n"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("   2º SORTEIO: 01 02 03 04 49 50\n"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("   06 Pontos Na Cartela 00000001\n"), std::string::npos) << both.out;
    EXPECT_NE(both.out.find("   04 Pontos Na Cartela 00000001\n"), std::string::npos) << both.out;
    // Two draws cost what one does, and the cost line appears only once.
    EXPECT_EQ(cost(both.out), cost(one.out));
    EXPECT_FALSE(cost(one.out).empty());
    const std::size_t first = both.out.find("     VALOR TOTAL JOGO: ");
    EXPECT_EQ(both.out.find("     VALOR TOTAL JOGO: ", first + 1), std::string::npos) << both.out;

    // --result2 is refused with exit 2 for a game other than Dupla Sena.
    const CliRun wrong = cli({ "check", "--game", "Mega Sena", "--result", "01 02 03 04 05 06", "--result2",
        "01 02 03 04 05 07", bets });
    EXPECT_EQ(wrong.code, 2);
}
