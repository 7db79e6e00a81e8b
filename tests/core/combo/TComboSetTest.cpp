/*
 * Checks TComboSet, which after Setup(k, n, mode) hands out one selection of k values from 1..n
 * per Next() call, exposes it through Selection(), K() and Selected(), and reports the total
 * through Count(). The main test compares every mode on small sizes with a brute-force enumeration
 * built by extend and reference. The other tests pin exact counts, first and last selections, how
 * k and n are cut, empty and rejected set-ups, and the 64-bit limits of Count(). Setup comes
 * before any Next(). Once the run is over, Next() keeps returning false and the last selection
 * stays readable.
 */
#include "core/combo/TComboSet.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using vtx::TComboSet;
using Sel = std::vector<int>;

namespace {

// Copies the K() values that start at Selection(). It only means something after a Next() that
// returned true, or after the run has ended, when the last selection is kept.
Sel current(const TComboSet& c)
{
    return Sel(c.Selection(), c.Selection() + c.K());
}

// Runs the enumeration to its end (at most `limit` selections).
std::vector<Sel> drain(TComboSet& c, std::size_t limit = 5'000'000)
{
    std::vector<Sel> out;
    // The size check comes first, so Next() is not called once the limit is reached. In the
    // brute-force test the limit is one above the expected total, so a surplus selection shows up
    // as a mismatch instead of an endless loop.
    while (out.size() < limit && c.Next())
        out.push_back(current(c));
    return out;
}

// Families of the reference: Combinations strictly increase, Multisets never decrease,
// Arrangements repeat no value, and Sequences have no constraint.
enum class Family { Combinations, Arrangements, Sequences, Multisets };

// Every tuple of the family over 1..n, in ascending lexicographic order, by plain recursion.
void extend(Family f, int n, int k, Sel& prefix, std::vector<Sel>& out)
{
    // A full tuple is recorded here. Values are tried from 1 upward at every depth, so tuples come
    // out in ascending lexicographic order; combinations of 2 from 3 give 1 2, 1 3, 2 3.
    if (static_cast<int>(prefix.size()) == k) {
        out.push_back(prefix);
        return;
    }
    for (int v = 1; v <= n; ++v) {
        if (!prefix.empty()) {
            const int last = prefix.back();
            // Combinations skip any value not above the last, so 1 1 and 2 1 are dropped.
            // Multisets skip only a drop, so 1 1 and 2 2 are kept.
            if (f == Family::Combinations && v <= last)
                continue;
            if (f == Family::Multisets && v < last)
                continue;
        }
        // Arrangements search the whole prefix, not just the last value, because order is free but
        // repeats are not.
        if (f == Family::Arrangements && std::find(prefix.begin(), prefix.end(), v) != prefix.end())
            continue;
        prefix.push_back(v);
        extend(f, n, k, prefix, out);
        prefix.pop_back();
    }
}

// Maps a mode to its expected order. Modes 1 and 3 are arrangements, 6 to 8 sequences, 9 to 11
// multisets, and any other mode combinations. Modes 4 and 5 are then re-sorted
// co-lexicographically, and modes 2, 3, 5, 8 and 11 are reversed.
std::vector<Sel> reference(int mode, int n, int k)
{
    Family f = Family::Combinations;
    switch (mode) {
    case 1:
    case 3:
        f = Family::Arrangements;
        break;
    case 6:
    case 7:
    case 8:
        f = Family::Sequences;
        break;
    case 9:
    case 10:
    case 11:
        f = Family::Multisets;
        break;
    default:
        break;
    }
    std::vector<Sel> all;
    Sel prefix;
    extend(f, n, k, prefix, all);
    if (mode == 4 || mode == 5) {
        // Compares tuples from their last element backward, which gives co-lexicographic order: 2
        // 3 4 comes before 1 2 5 because 4 is less than 5.
        std::sort(all.begin(), all.end(), [](const Sel& a, const Sel& b) {
            return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
        });
    }
    // Reversing after the sort makes mode 5 descending co-lex, so its first combination of 3 from
    // 5 is 3 4 5.
    if (mode == 2 || mode == 3 || mode == 5 || mode == 8 || mode == 11)
        std::reverse(all.begin(), all.end());
    return all;
}

std::string text(const Sel& s)
{
    std::string t;
    for (int v : s)
        t += (t.empty() ? "" : " ") + std::to_string(v);
    return t;
}

} // namespace

// Every mode, every small n and k: the order, the count and the end of the enumeration match an
// independent enumeration.
TEST(TComboSet, EveryModeMatchesBruteForceForSmallSets)
{
    for (int mode = 0; mode <= 11; ++mode) {
        // Modes 6 and above allow repeated values, so k may exceed n there, and k is tried up to n
        // + 2.
        const bool repetition = mode >= 6;
        for (int n = 1; n <= 8; ++n) {
            for (int k = 1; k <= (repetition ? n + 2 : n); ++k) {
                // n to the power k bounds the size of every family, so cases above 300,000 are
                // skipped to keep the run short. For n = 8 this keeps k = 6 (262,144) and drops k
                // = 7 (2,097,152).
                double size = 1;
                for (int i = 0; i < k; ++i)
                    size *= n;
                if (size > 300'000)
                    continue;
                SCOPED_TRACE(
                    "mode " + std::to_string(mode) + " n " + std::to_string(n) + " k " + std::to_string(k));
                TComboSet c;
                c.Setup(k, n, mode);
                const auto expected = reference(mode, n, k);
                // Count() must agree with the brute-force total before any Next() call.
                ASSERT_EQ(c.Count(), static_cast<std::int64_t>(expected.size()));
                const auto got = drain(c, expected.size() + 1);
                ASSERT_EQ(got, expected);
                // The run is exhausted here, and the next line checks that this left the final
                // selection in place.
                EXPECT_FALSE(c.Next());
                EXPECT_EQ(current(c), expected.back()) << "the last selection stays readable";
            }
        }
    }
}

TEST(TComboSet, MegaSenaCombinations)
{
    TComboSet c;
    c.Setup(6, 60, 0);
    // 6 of 60 gives 60! / (6! 54!) = 50,063,860 combinations.
    EXPECT_EQ(c.Count(), 50063860);
    ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 1, 2, 3, 4, 5, 6 }));
    ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 1, 2, 3, 4, 5, 7 }));
    // Two selections have already been taken, so the counter starts at 2 and must end equal to
    // Count().
    std::int64_t calls = 2;
    while (c.Next())
        ++calls;
    EXPECT_EQ(calls, 50063860);
    EXPECT_EQ(current(c), (Sel { 55, 56, 57, 58, 59, 60 }));
    EXPECT_FALSE(c.Next());
    EXPECT_EQ(current(c), (Sel { 55, 56, 57, 58, 59, 60 }));
}

TEST(TComboSet, CoLexOrderForFiveChooseThree)
{
    TComboSet c;
    // In mode 4 a combination ending in 4 comes only after every one ending in 3, and one ending
    // in 5 only after every one ending in 4.
    c.Setup(3, 5, 4);
    std::vector<std::string> got;
    for (const auto& s : drain(c))
        got.push_back(text(s));
    const std::vector<std::string> expected { "1 2 3", "1 2 4", "1 3 4", "2 3 4", "1 2 5", "1 3 5", "2 3 5",
        "1 4 5", "2 4 5", "3 4 5" };
    EXPECT_EQ(got, expected);
}

// One expected outcome of Setup. cutK and cutN are what K() and N() must report after the cut. An
// empty first string skips the first and last checks, which is used for the very long selections.
// nth picks one selection to compare.
struct EdgeCase {
    int k, n, mode;
    int cutK, cutN;
    std::int64_t count;
    std::string first, last;
    int nth; // 1-based position of `nthText`, 0 when unused
    std::string nthText;
};

TEST(TComboSet, EdgeCasesOfTheSetUp)
{
    // Worked counts for 3 of 5: 10 combinations, 5·4·3 = 60 arrangements, 5^3 = 125 sequences and
    // C(7, 3) = 35 multisets. The fourth arrangement is 1 3 2, after 1 2 3, 1 2 4 and 1 2 5. With
    // n cut to 100, two values give 100·99 = 9900 arrangements, 100^2 = 10000 sequences and C(101,
    // 2) = 5050 multisets.
    const std::vector<EdgeCase> cases {
        { 3, 5, 0, 3, 5, 10, "1 2 3", "3 4 5", 0, "" },
        { 3, 5, 2, 3, 5, 10, "3 4 5", "1 2 3", 0, "" },
        { 3, 5, 1, 3, 5, 60, "1 2 3", "5 4 3", 4, "1 3 2" },
        { 3, 5, 3, 3, 5, 60, "5 4 3", "1 2 3", 0, "" },
        { 3, 5, 6, 3, 5, 125, "1 1 1", "5 5 5", 0, "" },
        { 3, 5, 7, 3, 5, 125, "1 1 1", "5 5 5", 0, "" },
        { 3, 5, 8, 3, 5, 125, "5 5 5", "1 1 1", 0, "" },
        { 3, 5, 9, 3, 5, 35, "1 1 1", "5 5 5", 0, "" },
        { 3, 5, 10, 3, 5, 35, "1 1 1", "5 5 5", 0, "" },
        { 3, 5, 11, 3, 5, 35, "5 5 5", "1 1 1", 0, "" },
        { 3, 5, 5, 3, 5, 10, "3 4 5", "1 2 3", 0, "" },
        // k above n is cut to n where repetition is not allowed.
        { 7, 5, 0, 5, 5, 1, "1 2 3 4 5", "1 2 3 4 5", 0, "" },
        { 7, 5, 4, 5, 5, 1, "1 2 3 4 5", "1 2 3 4 5", 0, "" },
        { 7, 5, 3, 5, 5, 120, "5 4 3 2 1", "1 2 3 4 5", 0, "" },
        // ...and kept where it is.
        { 4, 2, 6, 4, 2, 16, "1 1 1 1", "2 2 2 2", 0, "" },
        { 4, 2, 11, 4, 2, 5, "2 2 2 2", "1 1 1 1", 0, "" },
        // k = n: exactly one combination.
        { 6, 6, 0, 6, 6, 1, "1 2 3 4 5 6", "1 2 3 4 5 6", 0, "" },
        { 6, 6, 2, 6, 6, 1, "1 2 3 4 5 6", "1 2 3 4 5 6", 0, "" },
        { 6, 6, 5, 6, 6, 1, "1 2 3 4 5 6", "1 2 3 4 5 6", 0, "" },
        { 1, 1, 0, 1, 1, 1, "1", "1", 0, "" },
        { 1, 1, 8, 1, 1, 1, "1", "1", 0, "" },
        // n above 100 is kept for plain combinations.
        { 2, 150, 0, 2, 150, 11175, "1 2", "149 150", 0, "" },
        { 2, 150, 5, 2, 150, 11175, "149 150", "1 2", 0, "" },
        { 2, 150, 2, 2, 150, 11175, "149 150", "1 2", 0, "" },
        { 2, 150, 4, 2, 150, 11175, "1 2", "149 150", 0, "" },
        // n above 100 is cut to 100 for arrangements and repetition.
        { 2, 150, 1, 2, 100, 9900, "1 2", "100 99", 0, "" },
        { 2, 150, 8, 2, 100, 10000, "100 100", "1 1", 0, "" },
        { 2, 150, 9, 2, 100, 5050, "1 1", "100 100", 0, "" },
        // The selection holds up to 100 items.
        { 100, 100, 0, 100, 100, 1, "", "", 0, "" },
        { 100, 100, 4, 100, 100, 1, "", "", 0, "" },
        { 100, 100, 5, 100, 100, 1, "", "", 0, "" },
        { 99, 100, 4, 99, 100, 100, "", "", 0, "" },
        { 100, 1, 6, 100, 1, 1, "", "", 0, "" },
    };
    for (const auto& e : cases) {
        SCOPED_TRACE("Setup(" + std::to_string(e.k) + ", " + std::to_string(e.n) + ", "
            + std::to_string(e.mode) + ")");
        TComboSet c;
        c.Setup(e.k, e.n, e.mode);
        EXPECT_EQ(c.K(), e.cutK);
        EXPECT_EQ(c.N(), e.cutN);
        EXPECT_EQ(c.Count(), e.count);
        // drain stops at its default limit, far above every count in this table.
        const auto all = drain(c);
        ASSERT_EQ(static_cast<std::int64_t>(all.size()), e.count);
        if (!e.first.empty()) {
            EXPECT_EQ(text(all.front()), e.first);
            EXPECT_EQ(text(all.back()), e.last);
        }
        if (e.nth > 0) {
            EXPECT_EQ(text(all[static_cast<std::size_t>(e.nth - 1)]), e.nthText);
        }
        // A second false from Next() shows the exhausted state stays put.
        EXPECT_FALSE(c.Next());
        EXPECT_FALSE(c.Next());
    }
}

TEST(TComboSet, LargeArrangementsAreCutToOneHundredItems)
{
    TComboSet c;
    c.Setup(6, 150, 1);
    EXPECT_EQ(c.N(), 100);
    EXPECT_EQ(c.Count(), 100LL * 99 * 98 * 97 * 96 * 95);
    ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 1, 2, 3, 4, 5, 6 }));
    ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 1, 2, 3, 4, 5, 7 }));
    // The last position takes 6 to 100 over the first 95 calls. The 96th call, the two above plus
    // these 94, moves the fifth position to 6 and restarts the last at the smallest unused value,
    // 5.
    for (int i = 0; i < 94; ++i)
        ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 1, 2, 3, 4, 6, 5 })) << "after 1 2 3 4 5 100 comes 1 2 3 4 6 5";

    // Setup can run again on the same object. Reverse mode 3 starts from the top, which shows the
    // cut to 100 also governs the first selection.
    c.Setup(3, 150, 3);
    ASSERT_TRUE(c.Next());
    EXPECT_EQ(current(c), (Sel { 100, 99, 98 }));
}

TEST(TComboSet, EmptyEnumerations)
{
    struct Args {
        int k, n, mode;
    };
    // k = 0, n = 0, or any mode from 12 to 255 gives an empty run without throwing. A mode of 256
    // is rejected below.
    for (const auto& a : { Args { 0, 5, 0 }, Args { 0, 5, 1 }, Args { 0, 5, 4 }, Args { 0, 5, 6 },
             Args { 0, 5, 11 }, Args { 3, 0, 0 }, Args { 3, 0, 4 }, Args { 3, 0, 6 }, Args { 3, 0, 9 },
             Args { 0, 0, 0 }, Args { 3, 5, 12 }, Args { 3, 5, 200 }, Args { 3, 5, 255 } }) {
        SCOPED_TRACE("Setup(" + std::to_string(a.k) + ", " + std::to_string(a.n) + ", "
            + std::to_string(a.mode) + ")");
        TComboSet c;
        c.Setup(a.k, a.n, a.mode);
        EXPECT_EQ(c.Count(), 0);
        EXPECT_FALSE(c.Next());
        EXPECT_FALSE(c.Next());
    }
}

TEST(TComboSet, RejectedSetUps)
{
    TComboSet c;
    // k must be at most 100 after the cut. 101 of 200 stays 101, and with repetition 101 of 50 is
    // not cut, so both are out of range.
    EXPECT_THROW(c.Setup(101, 200, 0), std::out_of_range);
    EXPECT_THROW(c.Setup(101, 50, 6), std::out_of_range);
    // Negative arguments, a mode above 255 and an n of 65536 are rejected as invalid arguments.
    EXPECT_THROW(c.Setup(-1, 5, 0), std::invalid_argument);
    EXPECT_THROW(c.Setup(3, -5, 0), std::invalid_argument);
    EXPECT_THROW(c.Setup(3, 5, -1), std::invalid_argument);
    EXPECT_THROW(c.Setup(3, 5, 256), std::invalid_argument);
    EXPECT_THROW(c.Setup(3, 65536, 0), std::invalid_argument);
    // Counts beyond 64 bits.
    EXPECT_THROW(c.Setup(50, 100, 0), std::overflow_error);
    EXPECT_THROW(c.Setup(50, 100, 4), std::overflow_error);
    // 21! exceeds the signed 64-bit range, while 20! fits, as the next test shows.
    EXPECT_THROW(c.Setup(21, 21, 1), std::overflow_error);
    EXPECT_THROW(c.Setup(50, 100, 9), std::overflow_error);

    // k above 100 is fine when the cut to n brings it down.
    c.Setup(101, 50, 0);
    EXPECT_EQ(c.K(), 50);
    // 50 of 50 leaves exactly one combination.
    EXPECT_EQ(c.Count(), 1);
}

TEST(TComboSet, CountsAtTheEdgeOfSixtyFourBits)
{
    TComboSet c;
    c.Setup(20, 20, 1);
    EXPECT_EQ(c.Count(), 2432902008176640000LL); // 20!
    c.Setup(33, 66, 0);
    // C(66, 33) still fits in a signed 64-bit count, while C(67, 33) does not.
    EXPECT_EQ(c.Count(), 7219428434016265740LL);
    EXPECT_THROW(c.Setup(33, 67, 0), std::overflow_error);
    c.Setup(9, 100, 6);
    // 100^9 = 10^18 fits, while 100^10 = 10^20 does not.
    EXPECT_EQ(c.Count(), 1'000'000'000'000'000'000LL);
    // n^k beyond 64 bits is reported as 1, and the sequences still come.
    c.Setup(10, 100, 6);
    EXPECT_EQ(c.Count(), 1);
    ASSERT_TRUE(c.Next());
    ASSERT_TRUE(c.Next());
    // The second sequence differs from all ones only in its last position, so the order is
    // unaffected by the unreported count.
    EXPECT_EQ(current(c), (Sel { 1, 1, 1, 1, 1, 1, 1, 1, 1, 2 }));
}

TEST(TComboSet, FailedOrRepeatedSetUpRestartsCleanly)
{
    TComboSet c;
    c.Setup(2, 4, 0);
    ASSERT_TRUE(c.Next());
    ASSERT_TRUE(c.Next());
    EXPECT_THROW(c.Setup(50, 100, 0), std::overflow_error);
    // The failed set-up left the running enumeration alone.
    EXPECT_EQ(c.Count(), 6);
    ASSERT_TRUE(c.Next());
    // The two earlier calls gave 1 2 and 1 3, so 1 4 shows the run continued where it was.
    EXPECT_EQ(current(c), (Sel { 1, 4 }));

    // A new set-up after an exhausted arrangement run starts from scratch (the used flags too).
    c.Setup(2, 3, 1);
    // 3·2 = 6 arrangements. The repeat below must give the same 6, from 1 2 to 3 2, after a run
    // that ended.
    EXPECT_EQ(drain(c).size(), 6u);
    c.Setup(2, 3, 1);
    const auto again = drain(c);
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(again.front(), (Sel { 1, 2 }));
    EXPECT_EQ(again.back(), (Sel { 3, 2 }));

    c.Setup(3, 5, 4);
    ASSERT_TRUE(c.Next());
    // Selected is 1-based: for the first co-lex selection 1 2 3, position 1 holds 1 and position 3
    // holds 3.
    EXPECT_EQ(c.Selected(1), 1);
    EXPECT_EQ(c.Selected(3), 3);
}
