// The team and month lists shipped with the program, as the results write them.

#include "core/text/TextCodec.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

// Lines of a Windows-1252 CR LF file; a bare LF or a missing final CR LF fails the test.
std::vector<std::string> crlfLines(const std::filesystem::path& file)
{
    const std::string bytes = vtxtest::readFile(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << file << ": last line lacks CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << file;
        lines.push_back(vtx::cp1252ToUtf8(line));
        start = end + 2;
    }
    return lines;
}

} // namespace

// Every club the draws ever named can be chosen and checked: the list holds the clubs of the
// current list of the operator and those of older draws, in the form the results are stored in.
TEST(InstalledLists, TeamsAreEveryClubOfTheDrawsAsTheResultsWriteThem)
{
    const auto teams = crlfLines(vtxtest::sourceDir() / "data/config/times.cps");
    ASSERT_GE(teams.size(), 130u);
    EXPECT_EQ(std::set<std::string>(teams.begin(), teams.end()).size(), teams.size());
    for (const auto& team : teams) {
        // Upper-case name padded to 17 characters, "/" and the state.
        ASSERT_EQ(team.size(), 20u) << team;
        EXPECT_EQ(team[17], '/') << team;
        EXPECT_NE(team[0], ' ') << team;
        for (char c : team)
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ' || c == '/' || c == '-' || c == '.') << team;
    }
    EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end()));
    const std::set<std::string> all(teams.begin(), teams.end());
    for (const char* club : { "SAO PAULO        /SP", "BRASIL DE PELOTAS/RS", "SAORAIMUNDO      /RR",
             "AMERICA          /MG", "AMERICA          /RN", "TOCANTINOPOLIS   /TO",
             // Drawn after 2005 but missing from the operator's list of today.
             "BARRA FC         /SC", "JOINVILLE        /SC", "ATLETICO         /AC", "PALMAS           /TO",
             "JI-PARANA        /RO", "SAMPAIO CORREA   /MA" })
        EXPECT_TRUE(all.count(club)) << club;
}

TEST(InstalledLists, MonthsAreTheTwelveInOrder)
{
    const auto months = crlfLines(vtxtest::sourceDir() / "data/config/mes_diasorte.cps");
    const std::vector<std::string> expected = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro" };
    EXPECT_EQ(months, expected);
    // "Março" is one Windows-1252 byte for the cedilla.
    EXPECT_NE(vtxtest::readFile(vtxtest::sourceDir() / "data/config/mes_diasorte.cps").find("Mar\xE7o"),
        std::string::npos);
}
