// The installed table of extra prizes of bets with more numbers than the plain bet, recomputed
// from the counting rule and compared entry by entry.

#include "core/settings/TVTXINI.h"
#include "data/InstalledCatalogue.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>

namespace
{

using vtxdata::binomial;

std::filesystem::path tablePath()
{
    return vtxtest::sourceDir() / "data/config/param_premiacao.dat";
}

struct PrizeGame {
    std::string prefix;
    std::string section;
    int plain; // numbers of the plain bet
    int lowest; // lowest winning tier
    int largest; // largest bet size
};

const std::vector<PrizeGame> prizeGames = {
    { "MS", "Mega Sena", 6, 4, 20 },
    { "QN", "Quina", 5, 2, 15 },
    { "DS", "Dupla Sena", 6, 3, 15 },
    { "LF", "Lotofácil", 15, 11, 20 },
    { "DDS", "Dia de Sorte", 7, 4, 15 },
};

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// What the checker adds on top of the line's own hit: a bet of n numbers with k hits holds
// C(k,t) * C(n-k, s-t) plain bets with t hits, and one of those with k hits is the line itself.
std::string extraPrizes(int n, int k, int s, int lowest)
{
    std::string value;
    for (int t = k; t >= lowest; --t) {
        std::uint64_t count = binomial(k, t) * binomial(n - k, s - t);
        if (t == k)
            --count;
        if (count == 0)
            continue;
        if (!value.empty())
            value += ',';
        value += std::to_string(t) + "-" + std::to_string(count);
    }
    return value;
}

std::map<std::string, std::string> recomputed()
{
    std::map<std::string, std::string> entries;
    for (const auto& g : prizeGames) {
        entries[g.prefix + "_DEFAULT"] = std::to_string(g.plain);
        entries[g.prefix + "_PREM_MIN"] = std::to_string(g.lowest);
        entries[g.prefix + "_PREM_MAX"] = std::to_string(g.plain);
        entries[g.prefix + "_DEZ_MIN"] = std::to_string(g.plain + 1);
        entries[g.prefix + "_DEZ_MAX"] = std::to_string(g.largest);
        for (int n = g.plain + 1; n <= g.largest; ++n)
            for (int k = g.lowest; k <= g.plain; ++k) {
                const std::string value = extraPrizes(n, k, g.plain, g.lowest);
                if (!value.empty())
                    entries[g.prefix + "_" + std::to_string(n) + "_" + std::to_string(k)] = value;
            }
    }
    for (int n = 8; n <= 15; ++n)
        entries["DDS_MES_" + std::to_string(n)] = std::to_string(binomial(n, 7));
    return entries;
}

// name=value lines, names upper-cased (the table is looked up without regard to case).
std::map<std::string, std::string> installed()
{
    const std::string bytes = vtxtest::readFile(tablePath());
    std::map<std::string, std::string> entries;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "last line lacks CR LF";
        const std::string line
            = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? bytes.size() : end + 2;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const auto eq = line.find('=');
        EXPECT_NE(eq, std::string::npos) << "not a name=value line: " << line;
        if (eq == std::string::npos)
            continue;
        const bool added = entries.emplace(upper(line.substr(0, eq)), line.substr(eq + 1)).second;
        EXPECT_TRUE(added) << "name given twice: " << line.substr(0, eq);
    }
    return entries;
}

} // namespace

TEST(InstalledPrizeTable, EqualsTheCountingRuleEntryByEntry)
{
    const auto expected = recomputed();
    const auto actual = installed();
    for (const auto& [name, value] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end())
            ADD_FAILURE() << "missing " << name << "=" << value;
        else
            EXPECT_EQ(it->second, value) << name;
    }
    for (const auto& [name, value] : actual)
        EXPECT_TRUE(expected.count(name)) << "unexpected " << name << "=" << value;
}

TEST(InstalledPrizeTable, AgreesWithThePublishedPrizeCounts)
{
    // Whole prize counts of multiple bets as tabulated from the operator's rule; the table holds them
    // minus the line's own hit.
    const auto actual = installed();
    const std::vector<std::pair<std::string, std::string>> published = {
        { "MS_7_5", "5-1,4-5" }, // 2 quinas, 5 quadras
        { "MS_7_6", "5-6" }, // 1 sena, 6 quinas
        { "MS_20_6", "5-84,4-1365" }, // 1 sena, 84 quinas, 1.365 quadras
        { "QN_10_3", "3-20,2-105" }, // 21 ternos, 105 duques
        { "QN_15_5", "4-50,3-450,2-1200" }, // 1 quina, 50 quadras, 450 ternos, 1.200 duques
        { "LF_18_14", "14-3,13-84,12-364,11-364" }, // 4, 84, 364, 364
        { "LF_20_11", "11-125" }, // 126 prizes of 11 hits
        { "DDS_MES_15", "6435" }, // the month is shared by every plain bet
    };
    for (const auto& [name, value] : published) {
        const auto it = actual.find(name);
        ASSERT_NE(it, actual.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
}

TEST(InstalledPrizeTable, HeaderMatchesTheSettingsFile)
{
    // The checker compares hit and number counts against these; they must describe the same game
    // as the settings file.
    const auto actual = installed();
    vtx::TVTXINI ini(vtxtest::sourceDir() / "data/config/config.ini");
    for (const auto& g : prizeGames) {
        SCOPED_TRACE(g.prefix);
        EXPECT_EQ(actual.at(g.prefix + "_DEFAULT"), std::to_string(ini.ReadInteger(g.section, "dezena", -1)));
        EXPECT_EQ(actual.at(g.prefix + "_DEZ_MAX"), std::to_string(ini.ReadInteger(g.section, "max", -1)));
        EXPECT_EQ(
            actual.at(g.prefix + "_PREM_MIN"), std::to_string(ini.ReadInteger(g.section, "prem_inicio", -1)));
        EXPECT_EQ(
            actual.at(g.prefix + "_PREM_MAX"), std::to_string(ini.ReadInteger(g.section, "prem_fim", -1)));
    }
}
