// Frequência and Atrasos over small hand-counted ranges.

#include "StatisticsTestSupport.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TFrequenciaDezenas.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace vtx;
using stattest::game;
using stattest::numbered;

namespace {

// Turns rows into their texts so a whole ordered list is checked in one assertion; each text is
// the two-digit number, a semicolon and the count padded to four digits.
std::vector<std::string> texts(const std::vector<LinhaDezena>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r.texto());
    return out;
}

// Numbers 1..10, three per draw; the fifth draw carries a fourth number beyond "prem_fim".
const std::vector<std::string> kDraws { "01 02 03", "02 03 04", "03 04 05", "05 06 01", "07 01 02 09" };

} // namespace

// Counts come from the first three numbers of each draw: 01 in contests 1, 4 and 5, 02 in 1, 2 and
// 5, and 03 in 1, 2 and 3 give 3 each; 04 and 05 give 2; 06 and 07 give 1; equal counts list the
// higher number first.
TEST(Frequency, CountsFirstPremFimNumbersAndOrdersByCountThenNumberDescending)
{
    const TSorteiosEstatistica s(numbered(kDraws), 3);
    // The 4 asks for four bars and true for the most drawn; the bars are the first four rows of
    // the list.
    const ResultadoFrequencia mais = TFrequenciaDezenas::gerar(s, game(1, 10, 3), 4, true);
    // 09 is the draw's fourth number and is not counted.
    EXPECT_EQ(texts(mais.linhas),
        (std::vector<std::string> { "03;0003", "02;0003", "01;0003", "05;0002", "04;0002", "07;0001",
            "06;0001", "10;0000", "09;0000", "08;0000" }));
    EXPECT_EQ(texts(mais.barras), (std::vector<std::string> { "03;0003", "02;0003", "01;0003", "05;0002" }));

    // With false the bars start from the least drawn and break ties by the lower number: 08, 09
    // and 10 at zero, then 06 ahead of 07.
    const ResultadoFrequencia menos = TFrequenciaDezenas::gerar(s, game(1, 10, 3), 4, false);
    EXPECT_EQ(texts(menos.barras), (std::vector<std::string> { "08;0000", "09;0000", "10;0000", "06;0001" }));

    // The draws' order of arrival does not matter.
    std::vector<SorteioEstatistica> shuffled = numbered(kDraws);
    // Reversing the draws must leave every row and its position unchanged.
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(TFrequenciaDezenas::gerar(TSorteiosEstatistica(shuffled, 3), game(1, 10, 3), 4, true).linhas,
        mais.linhas);
}

TEST(Frequency, EqualCountsListDescendingAndBarsTakeTheEnds)
{
    // Every number of 1..6 drawn once.
    const TSorteiosEstatistica s(numbered({ "01 02 03", "04 05 06" }), 3);
    const ResultadoFrequencia mais = TFrequenciaDezenas::gerar(s, game(1, 6, 3), 2, true);
    EXPECT_EQ(texts(mais.linhas),
        (std::vector<std::string> { "06;0001", "05;0001", "04;0001", "03;0001", "02;0001", "01;0001" }));
    EXPECT_EQ(texts(mais.barras), (std::vector<std::string> { "06;0001", "05;0001" }));
    EXPECT_EQ(texts(TFrequenciaDezenas::gerar(s, game(1, 6, 3), 2, false).barras),
        (std::vector<std::string> { "01;0001", "02;0001" }));

    std::vector<LinhaDezena> rows = mais.linhas;
    ListaDezenas::ordenar(rows, OrdemLista::Dezena);
    EXPECT_EQ(rows.front().texto(), "01;0001");
    EXPECT_EQ(rows.back().texto(), "06;0001");
}

TEST(Frequency, LotomaniaZeroIsItsOwnNumber)
{
    const TSorteiosEstatistica s(numbered({ "00 05 99", "00 10 20" }), 20);
    const ResultadoFrequencia r = TFrequenciaDezenas::gerar(s, game(0, 99, 20), 5, true);
    ASSERT_EQ(r.linhas.size(), 100u);
    EXPECT_EQ(r.linhas.front().texto(), "00;0002");
    // 00 is in the newest draw, so its wait is 0, and as the lowest number among the equal waits
    // it sorts last.
    EXPECT_EQ(TAtrasoDezenas::gerar(s, game(0, 99, 20), 5).linhas.back().texto(), "00;0000");
}

TEST(Delay, CurrentLongestAndAverageWait)
{
    const TSorteiosEstatistica s(numbered(kDraws), 3);
    // Waits count draws since the newest contest, 5: 04 and 03 were last seen in contest 3, so 2;
    // 05 and 06 in contest 4, so 1; equal waits list the higher number first.
    const ResultadoAtraso r = TAtrasoDezenas::gerar(s, game(1, 10, 3), 3);
    // The newest draw holds 07 01 02 09 (09 counts here: the whole draw is searched); 08 and 10
    // never came and wait the whole range.
    EXPECT_EQ(texts(r.linhas),
        (std::vector<std::string> { "10;0005", "08;0005", "04;0002", "03;0002", "06;0001", "05;0001",
            "09;0000", "07;0000", "02;0000", "01;0000" }));
    EXPECT_EQ(texts(r.barras), (std::vector<std::string> { "10;0005", "08;0005", "04;0002" }));

    ASSERT_EQ(r.detalhes.size(), 10u);
    const AtrasoDezena& um = r.detalhes[0]; // drawn in contests 1, 4 and 5
    EXPECT_EQ(um.dezena, 1);
    EXPECT_EQ(um.atual, 0);
    EXPECT_EQ(um.maior, 2);
    EXPECT_EQ(um.vezes, 3);
    EXPECT_DOUBLE_EQ(um.media, 2.0 / 3.0);
    // The current wait of 2 counts toward the longest, yet the average of 0 comes only from the
    // empty gaps between contests 1, 2 and 3.
    const AtrasoDezena& tres = r.detalhes[2]; // contests 1, 2, 3: the current wait is the longest
    EXPECT_EQ(tres.atual, 2);
    EXPECT_EQ(tres.maior, 2);
    EXPECT_DOUBLE_EQ(tres.media, 0.0);
    const AtrasoDezena& oito = r.detalhes[7];
    EXPECT_EQ(oito.atual, 5);
    EXPECT_EQ(oito.maior, 5);
    EXPECT_EQ(oito.vezes, 0);
}

TEST(Delay, EmptyRangeGivesZeroForEveryNumber)
{
    // With no draws there are no waits to count, so all 60 numbers of the card get value 0.
    const ResultadoAtraso r = TAtrasoDezenas::gerar(TSorteiosEstatistica({}, 6), game(1, 60, 6), 5);
    ASSERT_EQ(r.linhas.size(), 60u);
    EXPECT_TRUE(
        std::all_of(r.linhas.begin(), r.linhas.end(), [](const LinhaDezena& l) { return l.valor == 0; }));
}
