/*
 * Checks the random helpers for bet lines. randomDraw picks k distinct zero-padded numbers from a
 * range, randomSubset picks k tokens from an existing line, shuffleTexts permutes a list, and
 * complementLine lists what a line lacks within a range. Each test seeds its own vtx::Random, so a
 * run draws the same values every time. tokens() splits a returned line so that counts, repeats
 * and order can be checked.
 */
#include "core/betline/BetLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stream extraction splits on any whitespace, so the blank that randomDraw leaves after its last
// token does not yield an empty piece.
std::vector<std::string> tokens(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

TEST(RandomDraw, GivesKDistinctNumbersOfTheRange)
{
    vtx::Random rng(20240611);
    std::set<std::string> seen;
    for (int round = 0; round < 300; ++round) {
        const bool sorted = round % 2 == 0;
        const std::string line = vtx::randomDraw(1, 60, 6, sorted, rng);
        ASSERT_FALSE(line.empty());
        // A drawn line ends with a blank after its last token, yet tokens() still finds exactly
        // six pieces.
        EXPECT_EQ(line.back(), ' ') << line;
        const auto t = tokens(line);
        ASSERT_EQ(t.size(), 6u) << line;
        // Building a set drops duplicates, so a size below six means some number was drawn twice.
        EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 6u) << "repeated number in " << line;
        for (const auto& tok : t) {
            // Every token is two characters wide: a number such as 7 arrives zero-filled as "07".
            EXPECT_EQ(tok.size(), 2u) << line;
            const int n = std::stoi(tok);
            EXPECT_TRUE(n >= 1 && n <= 60) << line;
            seen.insert(tok);
        }
        if (sorted) {
            // Sorted order is checked on the text. This matches numeric order only because every
            // token here has the same two-character width.
            EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << line;
        }
    }
    // 1800 draws reach every number of the range (a fault that skips the ends would show here).
    EXPECT_EQ(seen.size(), 60u);
}

TEST(RandomDraw, TokensAndLimits)
{
    vtx::Random rng(7);
    // Lotomania's range starts at 00; asking for the whole range gives every token once.
    const auto all = tokens(vtx::randomDraw(0, 99, 100, true, rng));
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all.front(), "00");
    EXPECT_EQ(all[9], "09");
    EXPECT_EQ(all.back(), "99");
    // A k of zero gives an empty string with no trailing blank. Asking for 6 from the five numbers
    // 1..5, or for a negative count, throws out_of_range.
    EXPECT_EQ(vtx::randomDraw(1, 5, 0, true, rng), "");
    EXPECT_THROW(vtx::randomDraw(1, 5, 6, true, rng), std::out_of_range);
    EXPECT_THROW(vtx::randomDraw(1, 5, -1, true, rng), std::out_of_range);
}

TEST(RandomDraw, SameSeedSameDraws)
{
    vtx::Random a(99), b(99);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(vtx::randomDraw(1, 25, 15, false, a), vtx::randomDraw(1, 25, 15, false, b));
}

TEST(RandomSubset, DrawsDistinctPositionsOfTheLine)
{
    vtx::Random rng(3);
    const std::string line = "05 10 15 20 25 30";
    for (int round = 0; round < 50; ++round) {
        const auto t = tokens(vtx::randomSubset(line, 4, true, rng));
        ASSERT_EQ(t.size(), 4u);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
        EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 4u);
        for (const auto& tok : t)
            EXPECT_NE(line.find(tok), std::string::npos);
    }
    EXPECT_THROW(vtx::randomSubset(line, 7, false, rng), std::out_of_range);
}

TEST(ShuffleTexts, IsAPermutationAndMovesThings)
{
    vtx::Random rng(11);
    std::vector<std::string> texts;
    for (int i = 0; i < 50; ++i)
        texts.push_back("linha " + std::to_string(i));
    std::vector<std::string> shuffled = texts;
    vtx::shuffleTexts(shuffled, rng);
    // A shuffle of 50 items that left every item in place would still pass the permutation check
    // below, so this line catches a shuffle that does nothing.
    EXPECT_NE(shuffled, texts);
    std::vector<std::string> a = texts, b = shuffled;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);

    std::vector<std::string> empty;
    vtx::shuffleTexts(empty, rng);
    EXPECT_TRUE(empty.empty());
}

TEST(ComplementLine, KeepsTheTokensTheLineLacks)
{
    // The result lists the range's numbers that are absent from the line, zero-filled and
    // separated by blanks. A line holding the whole range gives an empty string, and an empty line
    // gives the whole range.
    EXPECT_EQ(vtx::complementLine("01 03", 1, 5), "02 04 05");
    EXPECT_EQ(vtx::complementLine("00 05 09", 0, 10), "01 02 03 04 06 07 08 10");
    EXPECT_EQ(vtx::complementLine("01 02 03", 1, 3), "");
    EXPECT_EQ(vtx::complementLine("", 8, 11), "08 09 10 11");
}

} // namespace
