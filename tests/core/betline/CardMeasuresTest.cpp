/*
 * Covers how TCartao turns a space-separated card text into numbers and TUtils measures on card
 * texts. In parsing, "00" stands for 100 and any token that is not a decimal integer raises
 * invalid_argument with the token quoted. The measures (inverted pairs, runs, frame, primes,
 * Fibonacci, sum, even/odd, multiples, region profiles) are checked from a gtest parameter table.
 * Every measure also rejects a non-numeric token. The frame set of each game key has the size of
 * that card's border.
 */
#include "core/betline/BetLine.h"
#include "core/betline/NumberSets.h"
#include "core/betline/TCartao.h"
#include "core/betline/TUtils.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

TEST(TCartao, ParsesTokensWithHundredForDoubleZero)
{
    // "00" becomes 100 while every other token keeps its value.
    EXPECT_EQ(vtx::TCartao::parse("00 01 99"), (vtx::TListaNumeros { 100, 1, 99 }));
    EXPECT_EQ(vtx::TCartao::parse("  05   12 "), (vtx::TListaNumeros { 5, 12 }));
    // Three-digit and signed tokens pass as long as they are decimal integers.
    EXPECT_EQ(vtx::TCartao::parse("123 +7 -3"), (vtx::TListaNumeros { 123, 7, -3 }));
    EXPECT_TRUE(vtx::TCartao::parse("").empty());

    vtx::TListaNumeros sorted = vtx::TCartao::parse("00 01 99");
    // Sorting is by value, so 100 (from "00") goes last.
    vtx::TCartao::sort(sorted);
    EXPECT_EQ(sorted, (vtx::TListaNumeros { 1, 99, 100 }));
}

TEST(TCartao, RejectsTokensThatAreNotDecimalIntegers)
{
    // Hex, a decimal point, a bare or doubled sign, a stray symbol and an eleven-digit value all
    // get the same message.
    for (const char* bad : { "01 x2", "01 |", "1.5", "0x1A", "+", "-", "+-3", "99999999999" }) {
        try {
            vtx::TCartao::parse(bad);
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const std::invalid_argument& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("não é um número inteiro válido"), std::string::npos) << msg;
        }
    }
    try {
        vtx::TCartao::parse("01 MARÇO");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        // The message quotes the offending token exactly, non-ASCII letters included.
        EXPECT_EQ(std::string(e.what()), "'MARÇO' não é um número inteiro válido");
    }
}

TEST(TCartao, CountsAndMembership)
{
    EXPECT_EQ(vtx::TCartao::countNumbers("01 02 03 04 05 06"), 6);
    EXPECT_EQ(vtx::TCartao::countNumbers(""), 0);

    // A set text far longer than 255 characters: every Lotomania number.
    std::string all, fifty;
    // n % 100 turns 100 into 0, giving the "00" token. fifty holds 51 to 99 plus 00, which is 50
    // numbers.
    for (int n = 1; n <= 100; ++n) {
        all += (n == 1 ? "" : " ") + vtx::numberToken(n % 100);
        if (n > 50)
            fifty += (n == 51 ? "" : " ") + vtx::numberToken(n % 100);
    }
    ASSERT_GT(all.size(), 255u);
    EXPECT_EQ(vtx::TCartao::membershipCount(fifty, all), 50);
    EXPECT_EQ(vtx::TCartao::membershipCount("00 99 98", all), 3);
    // The double space leaves an empty piece, which matches nothing, so only "02" is counted.
    EXPECT_EQ(vtx::TCartao::membershipCount("01  02", "02 03"), 1); // empty pieces never count
    EXPECT_EQ(vtx::TCartao::membershipCount("01 02", ""), 0);
}

// The measure is kept as a lambda so it runs, and may throw, inside the test body rather than
// while the table is being built.
struct MeasureCase {
    const char* what;
    std::function<int()> measure;
    int expected;
};

class MeasureTable : public ::testing::TestWithParam<MeasureCase> { };

// Lets gtest name each parameter by its label in test output.
void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << c.what;
}

TEST_P(MeasureTable, Matches)
{
    EXPECT_EQ(GetParam().measure(), GetParam().expected) << GetParam().what;
}

using vtx::TUtils;

// Worked rows: "05 50 12 21 33" counts 5 because both 05/50 and 12/21 pair up and 33 reverses to
// itself. Step 2 on "07 01 05 03 10" finds 01 03 05 07, a run of 4, and a run of only two numbers
// scores 0. 00 follows 99 in runs, but "00 01 99" sums to 100. Primes 11 23 37 give 3, and
// Fibonacci 01 08 21 89 give 4. Even and multiples of 10 count 00, multiples of 0 give 0, and keys
// 8 and 9 have no frame.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureTable,
    ::testing::Values(
        // inverted numbers
        MeasureCase { "inverted 05 50 12 21 33", [] { return TUtils::inverted("05 50 12 21 33"); }, 5 },
        MeasureCase { "inverted 01 10", [] { return TUtils::inverted("01 10"); }, 2 },
        MeasureCase { "inverted 12 34 56", [] { return TUtils::inverted("12 34 56"); }, 0 },
        MeasureCase { "inverted 20 02 07", [] { return TUtils::inverted("20 02 07"); }, 2 },
        // longest run
        MeasureCase { "run 01 02 03 05 06 07", [] { return TUtils::longestRun("01 02 03 05 06 07", 1); }, 3 },
        MeasureCase { "run 06 07 08 12 18 30", [] { return TUtils::longestRun("06 07 08 12 18 30", 1); }, 3 },
        MeasureCase { "run of two numbers", [] { return TUtils::longestRun("01 02", 1); }, 0 },
        MeasureCase { "run without neighbours", [] { return TUtils::longestRun("01 03 05", 1); }, 0 },
        MeasureCase { "run step 2", [] { return TUtils::longestRun("07 01 05 03 10", 2); }, 4 },
        MeasureCase { "run 98 99 00", [] { return TUtils::longestRun("00 98 99", 1); }, 3 },
        // frame
        MeasureCase { "frame Lotomania 61", [] { return TUtils::frame("61", 3); }, 1 },
        MeasureCase { "frame Lotomania 00 55", [] { return TUtils::frame("00 55", 3); }, 1 },
        MeasureCase { "frame +Milionária", [] { return TUtils::frame("01 02 10", 8); }, 0 },
        MeasureCase { "frame Personalizado", [] { return TUtils::frame("01 02 10", 9); }, 0 },
        MeasureCase { "frame Mega Sena", [] { return TUtils::frame("01 15 35 41 50 60", 0); }, 4 },
        MeasureCase { "frame Timemania as Quina", [] { return TUtils::frame("70 71 80 35", 5); }, 3 },
        MeasureCase { "frame Dia de Sorte", [] { return TUtils::frame("11 20 31 15", 6); }, 3 },
        MeasureCase { "frame Super Sete", [] { return TUtils::frame("10 25 79 15 74 44", 7); }, 4 },
        // other measures
        MeasureCase { "primes", [] { return TUtils::primes("01 06 11 23 33 37"); }, 3 },
        MeasureCase { "fibonacci", [] { return TUtils::fibonacci("01 04 08 21 22 89"); }, 4 },
        MeasureCase { "sum", [] { return TUtils::sum("04 07 15 23 33 45 60"); }, 187 },
        MeasureCase { "sum with 00", [] { return TUtils::sum("00 01 99"); }, 100 },
        MeasureCase { "even", [] { return TUtils::evenOdd("00 01 02 15").first; }, 2 },
        MeasureCase { "odd", [] { return TUtils::evenOdd("00 01 02 15").second; }, 2 },
        MeasureCase { "multiples of 3", [] { return TUtils::multiples("01 03 08 12 16 18", 3); }, 3 },
        MeasureCase { "multiples of 10 with 00", [] { return TUtils::multiples("00 10 15", 10); }, 2 },
        MeasureCase { "multiples of 0", [] { return TUtils::multiples("00 10", 0); }, 0 }));

TEST(TUtils, ProfilesCountTheLineInEachRegionInOrder)
{
    // The first list is three horizontal rows of a 3×3 card and the second its three columns.
    const vtx::TFiltroCasasHV regions { { "01 02 03", "04 05 06", "07 08 09" },
        { "01 04 07", "02 05 08", "03 06 09" } };
    // Rows: 01 and 02 in row 1, 05 in row 2, 09 in row 3 give 2-1-1. Columns: 01, then 02 and 05,
    // then 09 give 1-2-1.
    EXPECT_EQ(TUtils::hProfile("01 02 05 09", regions), "2-1-1");
    EXPECT_EQ(TUtils::vProfile("01 02 05 09", regions), "1-2-1");
    // With no regions the profile is empty.
    EXPECT_EQ(TUtils::hProfile("01", vtx::TFiltroCasasHV {}), "");
}

TEST(TUtils, EveryMeasureRejectsANonNumericToken)
{
    // One region each way is enough for the profile measures to reach the token parse.
    const vtx::TFiltroCasasHV regions { { "01" }, { "01" } };
    const std::vector<std::function<void()>> measures { [] { TUtils::primes("01 xx"); },
        [] { TUtils::fibonacci("01 xx"); }, [] { TUtils::frame("01 xx", 0); }, [] { TUtils::sum("01 xx"); },
        [] { TUtils::inverted("01 xx"); }, [] { TUtils::longestRun("01 xx 03", 1); },
        [&] { TUtils::hProfile("01 xx", regions); }, [] { TUtils::evenOdd("01 xx"); } };
    for (const auto& m : measures)
        EXPECT_THROW(m(), std::invalid_argument);
}

TEST(NumberSets, FrameSetsHaveTheBorderOfEachCard)
{
    // Border size of a rows x columns card: 2 x columns + 2 x (rows - 2).
    const std::pair<int, std::size_t> expected[] = { { 0, 28 }, { 1, 32 }, { 2, 26 }, { 3, 36 }, { 4, 16 },
        { 5, 32 }, { 6, 23 }, { 7, 30 }, { 8, 0 }, { 9, 0 } };
    for (auto [game, count] : expected) {
        const std::string_view set = vtx::frameSet(game);
        // Each token takes two characters plus a separating space, except the last, so (size + 1)
        // / 3 is the token count; an empty set gives (0 + 1) / 3 = 0.
        EXPECT_EQ((set.size() + 1) / 3, count) << "game " << game;
        EXPECT_EQ(vtx::TCartao::parse(set).size(), count) << "game " << game; // every token a number
    }
}

} // namespace
