// Grupos de Dezenas against the plain method: write every group of every draw as text, count the
// equal texts and sort "count;group" lines descending.

#include "StatisticsTestSupport.h"
#include "core/progress/Progress.h"
#include "engine/statistics/TGruposDezenas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>

using namespace vtx;
using stattest::numbered;

namespace {

// Each line text is the count padded to four digits, a semicolon and the group's numbers, each
// followed by a space.
std::vector<std::string> rowTexts(const ResultadoGrupos& r)
{
    std::vector<std::string> out;
    for (const auto& l : r.linhas)
        out.push_back(l.texto());
    return out;
}

std::vector<std::string> tokens(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

// Keeps the first premFim numbers of a draw, sorts them as text (two-digit numbers sort like their
// values), skips draws with fewer than k numbers and counts every k-number group by its text;
// sorting whole "count;group" lines descending orders by count, then by group text descending, and
// the list is cut at limite.
std::vector<std::string> reference(const std::vector<std::string>& draws, int premFim, int k, int limite)
{
    std::map<std::string, int> count;
    for (const std::string& d : draws) {
        std::vector<std::string> t = tokens(d);
        // Only shrinks: a draw shorter than premFim keeps all its numbers.
        t.resize(std::min<std::size_t>(t.size(), static_cast<std::size_t>(premFim)));
        std::sort(t.begin(), t.end());
        if (k > static_cast<int>(t.size()))
            continue;
        std::vector<bool> pick(t.size(), false);
        // The mask starts with its k trues in front, its largest order, so prev_permutation visits
        // each of the C(n, k) masks once before returning false.
        std::fill(pick.begin(), pick.begin() + k, true);
        do {
            std::string g;
            for (std::size_t i = 0; i < t.size(); ++i)
                if (pick[i])
                    g += t[i] + ' ';
            ++count[g];
        } while (std::prev_permutation(pick.begin(), pick.end()));
    }
    std::vector<std::string> lines;
    for (const auto& [g, c] : count) {
        char buf[8];
        // Four-digit padding makes text order agree with count order while counts stay below
        // 10000.
        std::snprintf(buf, sizeof buf, "%04d;", c);
        lines.push_back(buf + g);
    }
    // Sorting through reverse iterators leaves the lines descending.
    std::sort(lines.rbegin(), lines.rend());
    if (lines.size() > static_cast<std::size_t>(limite))
        lines.resize(static_cast<std::size_t>(limite));
    return lines;
}

// A fixed seed gives each case the same draws on every run; each draw is k distinct numbers of
// first..last, sorted and written with two digits, and n % 100 writes 100 as "00" like Lotomania's
// card.
std::vector<std::string> randomDraws(int count, int first, int last, int k, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> pool;
    for (int n = first; n <= last; ++n)
        pool.push_back(n);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<int> d(pool.begin(), pool.begin() + k);
        std::sort(d.begin(), d.end());
        std::string s;
        for (int n : d) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%02d", n % 100);
            s += (s.empty() ? "" : " ") + std::string(buf);
        }
        out.push_back(s);
    }
    return out;
}

// Asks for cancellation once the reported count of work done reaches m_n.
class CancelAfter : public Progress {
public:
    explicit CancelAfter(std::int64_t n)
        : m_n(n)
    {
    }
    void step(std::int64_t done) override
    {
        if (done >= m_n)
            cancel();
    }

private:
    std::int64_t m_n;
};

} // namespace

TEST(Groups, SharedPairComesFirstThenPairsByTextDescending)
{
    // Each draw of six gives C(6, 2) = 15 pairs, 30 in all; only 10 20 is shared, so there are 29
    // distinct pairs with 10 20 counted twice.
    const TSorteiosEstatistica s(numbered({ "05 10 20 33 41 58", "10 12 20 27 44 60" }), 6);
    const ResultadoGrupos r = TGruposDezenas::gerar(s, 2, 500);
    EXPECT_EQ(r.distintos, 29);
    EXPECT_EQ(r.grupos, 30);
    ASSERT_EQ(r.linhas.size(), 29u);
    const std::vector<std::string> rows = rowTexts(r);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5),
        (std::vector<std::string> {
            "0002;10 20 ", "0001;44 60 ", "0001;41 58 ", "0001;33 58 ", "0001;33 41 " }));
    // Among the count-1 ties the text order is descending, so 05 10 comes last.
    EXPECT_EQ(r.linhas.back().texto(), "0001;05 10 ");

    // A limit inside the ties keeps the first of them in that order.
    EXPECT_EQ(rowTexts(TGruposDezenas::gerar(s, 2, 3)),
        (std::vector<std::string> { "0002;10 20 ", "0001;44 60 ", "0001;41 58 " }));
    EXPECT_EQ(TGruposDezenas::fatias(r).size(), 5u);
}

TEST(Groups, MatchesWritingAndSortingEveryGroup)
{
    struct Case {
        const char* what;
        int first, last, drawn, premFim, k, limite, draws;
    };
    // The cut of the list falls inside runs of equal counts in every case; Lotomania groups of
    // 18 need ranks wider than 64 bits.
    const Case cases[] = {
        { "Lotofacil k=3", 1, 25, 15, 15, 3, 500, 120 },
        { "Lotofacil k=11", 1, 25, 15, 15, 11, 1000, 40 },
        { "Mega Sena k=2", 1, 60, 6, 6, 2, 500, 300 },
        { "Mega Sena k=4", 1, 60, 6, 6, 4, 500, 200 },
        { "Lotomania k=3 with 00", 1, 100, 20, 20, 3, 1500, 60 },
        { "Quina k=2 reads only prem_fim numbers", 1, 80, 7, 5, 2, 2000, 150 },
        { "Lotomania k=18", 1, 100, 20, 20, 18, 500, 12 },
    };
    // Each case is seeded with 7 + k and must equal the plain method line for line; with default
    // options no run is expected to cancel or write to disk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> draws = randomDraws(c.draws, c.first, c.last, c.drawn, 7u + c.k);
        const TSorteiosEstatistica s(numbered(draws), c.premFim);
        const ResultadoGrupos r = TGruposDezenas::gerar(s, c.k, c.limite);
        EXPECT_EQ(rowTexts(r), reference(draws, c.premFim, c.k, c.limite));
        EXPECT_FALSE(r.cancelado);
        EXPECT_FALSE(r.gravouDisco);
    }
}

// Groups that outgrow the memory budget go through bucket files; the list stays exact whatever
// the buckets, with one, two or three numbers of prefix choosing a group's bucket.
TEST(Groups, SpilledBucketsGiveTheSameList)
{
    struct Case {
        const char* what;
        int first, last, drawn, k, limite, draws;
        // memoria and porBalde set tiny key budgets so every case has to spill to bucket files.
        std::int64_t memoria, porBalde;
    };
    const Case cases[] = {
        { "Lotomania k=4, prefix of one", 1, 100, 20, 4, 2000, 40, 1000, 20000 },
        { "Lotomania k=5, prefix of two", 1, 100, 20, 5, 500, 25, 1000, 2000 },
        { "Lotomania k=6, buckets above the cap", 1, 100, 20, 6, 1000, 6, 10, 10 },
        { "Lotomania k=19, 128-bit ranks", 1, 100, 20, 19, 500, 30, 10, 50 },
        { "Mega Sena k=3", 1, 60, 6, 3, 500, 400, 100, 300 },
    };
    // One temporary folder serves every case; it must be empty after each run and is removed at
    // the end.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vtx_groups_test";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> draws = randomDraws(c.draws, c.first, c.last, c.drawn, 11u + c.k);
        const TSorteiosEstatistica s(numbered(draws), c.drawn);
        OpcoesGrupos opcoes;
        opcoes.memoriaChaves = c.memoria;
        opcoes.chavesPorBalde = c.porBalde;
        opcoes.pasta = folder;
        const ResultadoGrupos r = TGruposDezenas::gerar(s, c.k, c.limite, nullptr, opcoes);
        EXPECT_TRUE(r.gravouDisco);
        EXPECT_EQ(rowTexts(r), reference(draws, c.drawn, c.k, c.limite));
        EXPECT_TRUE(std::filesystem::is_empty(folder)); // the run's files are gone
    }
    std::filesystem::remove_all(folder);
}

TEST(Groups, StopKeepsTheDrawsReadSoFar)
{
    const std::vector<std::string> draws = randomDraws(10, 1, 60, 6, 3);
    const TSorteiosEstatistica s(numbered(draws), 6);
    // Cancels once two draws are reported done.
    CancelAfter stop(2);
    stop.cancel(); // a stale flag from an earlier run is cleared
    // The flag set just above must be cleared by gerar, or no draw would be read; the result then
    // holds exactly the groups of the first two draws.
    const ResultadoGrupos r = TGruposDezenas::gerar(s, 2, 500, &stop);
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(r.sorteiosLidos, 2);
    EXPECT_EQ(rowTexts(r), reference({ draws[0], draws[1] }, 6, 2, 500));
}

TEST(Groups, SizesWithoutGroupsGiveAnEmptyList)
{
    const TSorteiosEstatistica s(numbered({ "01 02 03 04 05 06" }), 6);
    // Sizes below 1 or above the six numbers of the draw give no groups; k = 2 gives C(6, 2) = 15
    // per draw, and k = 6 one group, the draw itself.
    for (int k : { 0, -1, 7, 100 }) {
        EXPECT_TRUE(TGruposDezenas::gerar(s, k, 500).linhas.empty()) << k;
        EXPECT_EQ(TGruposDezenas::gruposPorSorteio(s, k), 0) << k;
    }
    EXPECT_EQ(TGruposDezenas::gruposPorSorteio(s, 2), 15);
    const ResultadoGrupos all = TGruposDezenas::gerar(s, 6, 500);
    EXPECT_EQ(rowTexts(all), (std::vector<std::string> { "0001;01 02 03 04 05 06 " }));
}
