/*
 * Checks the team and month lists: loading one from a file in Windows-1252 or UTF-8, and picking
 * an entry from it for each bet.
 */
#include "core/catalog/TeamMonthPick.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using namespace vtx;
using vtxtest::TempDir;
using vtxtest::writeFile;

TEST(TeamMonthPick, LoadsListWithAleatorioFirst)
{
    TempDir dir;
    // Windows-1252, CR LF, blanks around team names, a trailing blank line.
    writeFile(dir / "times.cps", "  Gr\xEAmio/RS \r\nS\xE3o Paulo/SP\r\n\r\nABC/RN\r\n");
    // Entries are trimmed, blank lines are dropped and Windows-1252 bytes become UTF-8.
    // "Aleatório" is placed at index 0, ahead of the file's own entries.
    const auto teams = loadTeamMonthList(dir / "times.cps");
    EXPECT_EQ(teams, (std::vector<std::string> { "Aleatório", "Grêmio/RS", "São Paulo/SP", "ABC/RN" }));

    writeFile(dir / "mes.cps", "Janeiro\nMarço\n"); // UTF-8, LF
    EXPECT_EQ(
        loadTeamMonthList(dir / "mes.cps"), (std::vector<std::string> { "Aleatório", "Janeiro", "Março" }));

    // A missing file throws runtime_error instead of giving a list holding only "Aleatório".
    EXPECT_THROW(loadTeamMonthList(dir / "missing.cps"), std::runtime_error);
}

TEST(TeamMonthPick, ChosenIndexGivesThatEntryInUpperCase)
{
    const std::vector<std::string> months { "Aleatório", "Janeiro", "Março" };
    Random rng(1);
    // A chosen index gives that entry in upper case, accents included. An index past the end
    // throws. A list holding only "Aleatório" gives an empty string at index 0.
    EXPECT_EQ(pickTeamOrMonth(months, 2, rng), "MARÇO");
    EXPECT_EQ(pickTeamOrMonth(months, 1, rng), "JANEIRO");
    EXPECT_THROW(pickTeamOrMonth(months, 3, rng), std::out_of_range);
    EXPECT_EQ(pickTeamOrMonth({ "Aleatório" }, 0, rng), "");
}

TEST(TeamMonthPick, AleatorioDrawsAnEntryFromOneToLastForEachBet)
{
    // Index 0 asks for a random pick on each call, and 400 calls with seed 42 are enough to reach
    // all four entries.
    const auto teams = teamMonthEntries("Grêmio/RS\r\nSão Paulo/SP\r\nABC/RN\r\nÁguia/PA\r\n");
    Random rng(42);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(pickTeamOrMonth(teams, 0, rng));
    // Every real entry turns up, never "Aleatório" itself, always in upper case.
    EXPECT_EQ(seen, (std::set<std::string> { "GRÊMIO/RS", "SÃO PAULO/SP", "ABC/RN", "ÁGUIA/PA" }));
}
