#include "engine/wheels/LottoDesign.h"

#include "engine/wheels/CoveringDesign.h"

#include <bit>
#include <gtest/gtest.h>

using namespace vtx;
using Block = LottoDesign::Block;

namespace {

// Independent of the generator: every p-subset mask of 1..v against every card.
bool bruteForceLotto(int v, int k, int t, int p, const std::vector<Block>& blocks)
{
    for (Block b : blocks)
        if (std::popcount(b) != k || (b >> v) != 0)
            return false;
    for (Block s = 0; s < (Block(1) << v); ++s) {
        if (std::popcount(s) != p)
            continue;
        bool hit = false;
        for (Block b : blocks)
            hit = hit || std::popcount(b & s) >= t;
        if (!hit)
            return false;
    }
    return true;
}

} // namespace

TEST(LottoDesign, ValidDesignsAndKnownSizes)
{
    struct Case {
        int v, k, t, p;
        std::size_t least; // no design is smaller
    };
    // 17 numbers in cards of 15, "14 if 15": the two numbers a card leaves out must meet every pair
    // the draw leaves out, which needs 8 cards; "13 if 15" holds for any single card.
    const Case cases[] = {
        { 17, 15, 14, 15, 8 },
        { 17, 15, 13, 15, 1 },
        { 10, 6, 4, 6, 2 },
        { 12, 6, 5, 6, 2 },
        { 12, 5, 4, 5, 2 },
        { 11, 7, 6, 7, 2 },
        { 10, 6, 3, 3, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << c.t << " if " << c.p << " over " << c.v << " in cards of " << c.k);
        const auto blocks = LottoDesign::generate({ c.v, c.k, c.t, c.p, 5, 3000 });
        ASSERT_FALSE(blocks.empty());
        EXPECT_TRUE(bruteForceLotto(c.v, c.k, c.t, c.p, blocks));
        EXPECT_TRUE(LottoDesign::verify(c.v, c.k, c.t, c.p, blocks));
        EXPECT_GE(blocks.size(), c.least);
    }
    EXPECT_EQ(LottoDesign::generate({ 17, 15, 14, 15, 1, 3000 }).size(), 8u);
    EXPECT_EQ(LottoDesign::generate({ 17, 15, 13, 15, 1, 3000 }).size(), 1u);
}

TEST(LottoDesign, VerifierRejectsIncompleteDesigns)
{
    const auto blocks = LottoDesign::generate({ 17, 15, 14, 15, 1, 3000 });
    ASSERT_TRUE(LottoDesign::verify(17, 15, 14, 15, blocks));
    auto missing = blocks;
    missing.erase(missing.begin() + 3);
    EXPECT_FALSE(LottoDesign::verify(17, 15, 14, 15, missing));
    EXPECT_FALSE(bruteForceLotto(17, 15, 14, 15, missing));
    EXPECT_FALSE(LottoDesign::verify(17, 15, 14, 15, { blocks.front() >> 1 })); // 14 numbers
    // A covering design is the lotto design with p = t.
    const auto cover = CoveringDesign::generate({ 11, 6, 4, 1, 2000 });
    EXPECT_TRUE(LottoDesign::verify(11, 6, 4, 4, cover));
    EXPECT_FALSE(LottoDesign::verify(11, 6, 5, 5, cover));
    EXPECT_TRUE(LottoDesign::generate({ 10, 6, 7, 6 }).empty());
}
