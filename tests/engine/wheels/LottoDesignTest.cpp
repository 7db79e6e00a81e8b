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

TEST(LottoDesign, DisjointLeftOutSetsGiveTheirGuaranteeByCounting)
{
    // Small cases checked against the brute-force walk over every p-set.
    struct Case {
        int v, k, p;
        std::vector<std::vector<int>> leftOut;
    };
    const Case cases[] = {
        { 8, 6, 4, { { 1, 2 }, { 3, 4 }, { 5, 6 } } },
        { 9, 6, 5, { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } } },
        { 10, 8, 6, { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 }, { 9, 10 } } },
        { 12, 9, 7, { { 1, 2, 3 }, { 4, 5, 6 } } },
    };
    for (const Case& c : cases) {
        std::vector<LottoDesign::Block> blocks;
        for (const auto& out : c.leftOut) {
            LottoDesign::Block b = (LottoDesign::Block(1) << c.v) - 1;
            for (int n : out)
                b &= ~(LottoDesign::Block(1) << (n - 1));
            blocks.push_back(b);
        }
        const auto g = LottoDesign::disjointComplementGuarantee(c.v, c.k, c.p, blocks);
        ASSERT_TRUE(g.has_value()) << c.v;
        EXPECT_TRUE(LottoDesign::verify(c.v, c.k, *g, c.p, blocks)) << c.v << " guarantees " << *g;
        if (*g < std::min(c.k, c.p))
            EXPECT_FALSE(LottoDesign::verify(c.v, c.k, *g + 1, c.p, blocks)) << c.v;
    }
    // Left-out sets that meet are not judged this way.
    const LottoDesign::Block all = (LottoDesign::Block(1) << 8) - 1;
    EXPECT_FALSE(LottoDesign::disjointComplementGuarantee(8, 6, 4, { all & ~LottoDesign::Block(3), all & ~LottoDesign::Block(6) }));
}
