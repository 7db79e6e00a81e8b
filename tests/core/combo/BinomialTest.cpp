/*
 * Checks the binomial, permutation and power functions. Their exact forms work in 64-bit integers
 * and return an empty optional when the result does not fit. binomialReal works in long double and
 * still gives a magnitude beyond that range.
 */
#include "core/combo/Binomial.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

using vtx::binomialExact;
using vtx::binomialReal;
using vtx::permutationsExact;
using vtx::powerExact;

// Pascal's triangle by additions only, with "does not fit" carried along.
TEST(Binomial, ExactMatchesPascalTriangle)
{
    // The maximum is the overflow bound: a sum is stored only when it does not exceed it.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Row 67 is the first row with an entry too large for int64, so rows 67 to 75 exercise the
    // empty results.
    const int rows = 75;
    std::vector<std::optional<std::int64_t>> prev { 1 };
    for (int n = 1; n <= rows; ++n) {
        std::vector<std::optional<std::int64_t>> row(static_cast<std::size_t>(n + 1));
        row.front() = 1;
        row.back() = 1;
        for (int k = 1; k < n; ++k) {
            const auto& a = prev[static_cast<std::size_t>(k - 1)];
            const auto& b = prev[static_cast<std::size_t>(k)];
            // An entry is filled only when both parents fit and their sum stays within the
            // maximum. Otherwise it stays empty, and that emptiness carries down to every entry
            // built from it.
            if (a && b && *a <= kMax - *b)
                row[static_cast<std::size_t>(k)] = *a + *b;
        }
        for (int k = 0; k <= n; ++k)
            ASSERT_EQ(binomialExact(n, k), row[static_cast<std::size_t>(k)]) << "C(" << n << ", " << k << ")";
        prev = std::move(row);
    }
}

TEST(Binomial, ExactEdges)
{
    EXPECT_EQ(binomialExact(60, 6), 50063860);
    EXPECT_EQ(binomialExact(0, 0), 1);
    EXPECT_EQ(binomialExact(5, 7), 0);
    EXPECT_EQ(binomialExact(5, -1), 0);
    EXPECT_EQ(binomialExact(66, 33), 7219428434016265740LL);
    EXPECT_EQ(binomialExact(67, 33), std::nullopt);
    EXPECT_EQ(binomialExact(1'000'000'000, 2), 499999999500000000LL);
    // C(65535, 100) far exceeds int64 and must give nullopt rather than a wrapped value.
    EXPECT_EQ(binomialExact(65535, 100), std::nullopt);

    EXPECT_EQ(permutationsExact(5, 3), 60);
    EXPECT_EQ(permutationsExact(5, 0), 1);
    EXPECT_EQ(permutationsExact(20, 20), 2432902008176640000LL);
    // 20! is the largest factorial that fits in int64, so 21! gives nullopt.
    EXPECT_EQ(permutationsExact(21, 21), std::nullopt);
    EXPECT_EQ(permutationsExact(100, 9),
        std::optional<std::int64_t>(100LL * 99 * 98 * 97 * 96 * 95 * 94 * 93 * 92));

    EXPECT_EQ(powerExact(5, 3), 125);
    EXPECT_EQ(powerExact(100, 9), 1'000'000'000'000'000'000LL);
    EXPECT_EQ(powerExact(100, 10), std::nullopt);
    // 2^62 fits, but 2^63 is one past the int64 maximum. The line after next shows that 0^0 counts
    // as 1.
    EXPECT_EQ(powerExact(2, 62), 1LL << 62);
    EXPECT_EQ(powerExact(2, 63), std::nullopt);
    EXPECT_EQ(powerExact(1, 1000), 1);
    EXPECT_EQ(powerExact(0, 0), 1);
    EXPECT_EQ(powerExact(0, 3), 0);
}

// The real-number form agrees with the exact one wherever a real can tell them apart, and gives a
// magnitude beyond 64 bits.
TEST(Binomial, RealAgreesWithExact)
{
    EXPECT_EQ(static_cast<std::int64_t>(binomialReal(60, 6) + 0.5L), 50063860);
    EXPECT_EQ(binomialReal(5, 5), 1.0L);
    // For k above n, binomialReal gives 1 where binomialExact gives 0.
    EXPECT_EQ(binomialReal(5, 7), 1.0L);
    for (int n = 1; n <= 66; ++n) {
        for (int k = 0; k <= n; ++k) {
            const auto exact = binomialExact(n, k);
            ASSERT_TRUE(exact.has_value());
            const long double real = binomialReal(n, k);
            // The tolerance is 1e-15 of the value and applies to every entry up to n = 66, where
            // all exact values fit.
            EXPECT_LE(std::fabs(real - static_cast<long double>(*exact)), 1e-15L * real)
                << "C(" << n << ", " << k << ")";
        }
    }
    // C(100, 50) is about 1.0e29, so the tolerance of 1e15 allows a relative error of about 1e-14.
    EXPECT_NEAR(static_cast<double>(binomialReal(100, 50)), 1.0089134454556419e29, 1e15);
}
