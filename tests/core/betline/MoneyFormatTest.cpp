/*
 * Checks Brazilian-style text formatting in TFormatar (comma decimals, dot thousands, rounding,
 * zero padding, general notation), the weighted prize total in TRateio and the card and money
 * labels from totais.
 */
#include "core/betline/BetLine.h"
#include "core/betline/TFormatar.h"
#include "core/betline/TRateio.h"
#include "core/betline/Totais.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using vtx::TFormatar;

struct MoneyCase {
    long double value;
    const char* money;
    const char* number;
};

class MoneyTable : public ::testing::TestWithParam<MoneyCase> { };

TEST_P(MoneyTable, FormatsWithCommaDecimalsAndDotThousands)
{
    EXPECT_EQ(TFormatar::money(GetParam().value), GetParam().money);
    EXPECT_EQ(TFormatar::number(GetParam().value), GetParam().number);
}

// 999.999 rounds up to 1.000,00, carrying into the thousands group.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyTable,
    ::testing::Values(MoneyCase { 0, "R$ 0,00", "0,00" }, MoneyCase { 12, "R$ 12,00", "12,00" },
        MoneyCase { 1234.5L, "R$ 1.234,50", "1.234,50" },
        MoneyCase { 1234567.891L, "R$ 1.234.567,89", "1.234.567,89" }, MoneyCase { -5, "-R$ 5,00", "-5,00" },
        MoneyCase { -1234.5L, "-R$ 1.234,50", "-1.234,50" }, MoneyCase { 0.5L, "R$ 0,50", "0,50" },
        MoneyCase { 999.999L, "R$ 1.000,00", "1.000,00" },
        MoneyCase { 100000, "R$ 100.000,00", "100.000,00" },
        // half a cent rounds away from zero, also when the binary value lies just below it
        MoneyCase { 1.005, "R$ 1,01", "1,01" }, MoneyCase { 0.125, "R$ 0,13", "0,13" },
        MoneyCase { -2.675, "-R$ 2,68", "-2,68" },
        // no negative zero
        MoneyCase { -0.001L, "R$ 0,00", "0,00" },
        // far beyond 64-bit cents: the totals of Lotomania combinations
        MoneyCase { 3e29L, "R$ 300.000.000.000.000.000.000.000.000.000,00",
            "300.000.000.000.000.000.000.000.000.000,00" }));

TEST(TFormatar, ZeroPaddedAndGeneral)
{
    // The width counts digits only, wider values are never cut, and the sign goes before the
    // zeros.
    EXPECT_EQ(TFormatar::zeroPadded(5, 4), "0005");
    EXPECT_EQ(TFormatar::zeroPadded(12345, 4), "12345");
    EXPECT_EQ(TFormatar::zeroPadded(-5, 3), "-005");
    EXPECT_EQ(TFormatar::zeroPadded(0, 0), "0");
    // The 64-bit minimum is printed in full.
    EXPECT_EQ(TFormatar::zeroPadded(std::numeric_limits<std::int64_t>::min(), 1), "-9223372036854775808");

    EXPECT_EQ(TFormatar::general(vtx::combinations(60, 6)), "50063860");
    EXPECT_EQ(TFormatar::general(0), "0");
    EXPECT_EQ(TFormatar::general(2.5L), "2,5");
    EXPECT_EQ(TFormatar::general(-0.25L), "-0,25");
    // Up to 15 digits print in full, larger or tiny values switch to E notation, and C(100,50)
    // keeps 15 significant digits.
    EXPECT_EQ(TFormatar::general(999999999999999.0L), "999999999999999");
    EXPECT_EQ(TFormatar::general(1e20L), "1E20");
    EXPECT_EQ(TFormatar::general(0.00001L), "1E-5");
    EXPECT_EQ(TFormatar::general(vtx::combinations(100, 50)), "1,00891344545564E29");
}

TEST(TRateio, WeightedTotalGivesTheCentsOfTheFormattedAmounts)
{
    vtx::TTabelaPremios premios {};
    vtx::TTabelaGanhadores ganhadores {};
    premios[6] = 1234.56;
    ganhadores[6] = 2;
    premios[5] = 0.1;
    ganhadores[5] = 3;
    premios[4] = 0.7;
    ganhadores[4] = 0; // an amount without winners adds nothing
    // 1234.56 × 2 + 0.1 × 3 + 0.7 × 0 = 2469.42.
    EXPECT_EQ(TFormatar::money(vtx::TRateio::total(premios, ganhadores)), "R$ 2.469,42");
    EXPECT_DOUBLE_EQ(vtx::TRateio::valor(premios, 6), 1234.56);
    // An index outside the table, on either side, throws out_of_range.
    EXPECT_THROW(vtx::TRateio::valor(premios, 100), std::out_of_range);
    EXPECT_THROW(vtx::TRateio::valor(premios, -1), std::out_of_range);
}

TEST(Totais, LabelsOfTheGeneratingPages)
{
    const vtx::Totais combos = vtx::totais(vtx::combinations(60, 6), 5.0);
    EXPECT_EQ(combos.cartoes, "Total Cartão: 50063860");
    // C(60,6) = 50063860 cards at 5.0 each is 250.319.300,00.
    EXPECT_EQ(combos.reais, "Total R$: 250.319.300,00");

    const vtx::Totais cards = vtx::totais(3, 2.5);
    EXPECT_EQ(cards.cartoes, "Total Cartão: 3");
    EXPECT_EQ(cards.reais, "Total R$: 7,50");

    // The int64 literal makes sure the integer count overload is the one being tested.
    const vtx::Totais none = vtx::totais(std::int64_t { 0 }, 0.0);
    EXPECT_EQ(none.cartoes, "Total Cartão: 0");
    EXPECT_EQ(none.reais, "Total R$: 0,00");
}

} // namespace
