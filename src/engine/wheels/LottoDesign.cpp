#include "engine/wheels/LottoDesign.h"

#include "core/progress/Progress.h"
#include "engine/wheels/SubsetRanking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>

namespace vtx {

namespace {

using Block = LottoDesign::Block;
using SR = SubsetRanking;
constexpr int kN = SR::kMaxPoints;
// Acceptance temperature of worsening moves, as for covering designs.
constexpr double kTemperature = 0.35;

// The p-sets of 1..v ranked in colexicographic order, each with the count of cards that meet it in
// t numbers or more, and the list of those no card meets so (for drawing one at random).
class LottoSolver {
public:
    LottoSolver(int v, int k, int t, int p, std::uint64_t seed)
        : m_v(v)
        , m_k(k)
        , m_t(t)
        , m_p(p)
        , m_c(SR::binomials())
        , m_rng(seed)
    {
        const std::int64_t n = m_c[v][p];
        m_count.assign(static_cast<std::size_t>(n), 0);
        m_pos.resize(static_cast<std::size_t>(n));
        m_uncovered.resize(static_cast<std::size_t>(n));
        for (std::int64_t r = 0; r < n; ++r) {
            m_pos[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(r);
            m_uncovered[static_cast<std::size_t>(r)] = static_cast<std::uint32_t>(r);
        }
    }

    bool greedy(Progress* progress)
    {
        std::array<int, kN> pts {};
        std::vector<int> best;
        std::size_t next = 0;
        while (!m_uncovered.empty()) {
            if (progress && progress->cancelled())
                return false;
            while (m_count[next] != 0)
                ++next;
            // Start from t numbers of the first uncovered p-set, then add the number that brings
            // the most uncovered p-sets in, until the card is full.
            const Block target = SR::unrank(static_cast<std::int64_t>(next), m_p, m_v);
            SR::pointsOf(target, pts.data());
            Block b = 0;
            for (int i = 0; i < m_t; ++i)
                b |= Block(1) << pts[i];
            while (std::popcount(b) < m_k) {
                int bestGain = -1;
                best.clear();
                const int n = SR::pointsOf(~b & SR::fullMask(m_v), pts.data());
                for (int i = 0; i < n; ++i) {
                    const int y = pts[i];
                    int gain = 0;
                    forCovered(b | (Block(1) << y),
                        [&](std::int64_t r, Block) { gain += m_count[static_cast<std::size_t>(r)] == 0; });
                    if (gain > bestGain) {
                        bestGain = gain;
                        best.clear();
                    }
                    if (gain == bestGain)
                        best.push_back(y);
                }
                b |= Block(1) << best[below(best.size())];
            }
            addBlock(b);
        }
        return true;
    }

    void dropRedundant()
    {
        for (std::size_t i = m_blocks.size(); i-- > 0;) {
            bool redundant = true;
            forCovered(m_blocks[i], [&](std::int64_t r, Block) {
                redundant = redundant && m_count[static_cast<std::size_t>(r)] >= 2;
            });
            if (redundant)
                removeBlock(i);
        }
    }

    std::vector<Block> improve(std::int64_t budget, Progress* progress)
    {
        std::vector<Block> best = m_blocks;
        while (budget > 0 && m_blocks.size() > 1) {
            removeBlock(leastUsefulBlock());
            while (!m_uncovered.empty() && budget > 0) {
                move();
                --budget;
                if ((++m_moves & 255) == 0 && progress) {
                    if (progress->cancelled())
                        return best;
                    progress->step(m_moves);
                }
            }
            if (!m_uncovered.empty())
                break;
            best = m_blocks;
        }
        return best;
    }

    const std::vector<Block>& blocks() const { return m_blocks; }

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }

    // Every p-set meeting b in t numbers or more: f(rank, mask).
    template <typename F> void forCovered(Block b, F&& f) const
    {
        std::array<int, kN> in {};
        std::array<int, kN> out {};
        const int nIn = SR::pointsOf(b, in.data());
        const int nOut = SR::pointsOf(~b & SR::fullMask(m_v), out.data());
        for (int j = std::max(m_t, m_p - nOut); j <= std::min(nIn, m_p); ++j) {
            SR::forCombinations(in.data(), nIn, j, [&](const int* a) {
                SR::forCombinations(out.data(), nOut, m_p - j, [&](const int* o) {
                    // Merge the two sorted parts and rank the p-set.
                    std::int64_t r = 0;
                    Block mask = 0;
                    int i = 0;
                    int l = 0;
                    for (int pos = 1; pos <= m_p; ++pos) {
                        int x;
                        if (l >= m_p - j || (i < j && a[i] < o[l]))
                            x = a[i++];
                        else
                            x = o[l++];
                        r += m_c[x][pos];
                        mask |= Block(1) << x;
                    }
                    f(r, mask);
                });
            });
        }
    }

    void cover(std::int64_t r)
    {
        if (m_count[static_cast<std::size_t>(r)]++ == 0) {
            const std::int32_t p = m_pos[static_cast<std::size_t>(r)];
            const std::uint32_t last = m_uncovered.back();
            m_uncovered[static_cast<std::size_t>(p)] = last;
            m_pos[last] = p;
            m_uncovered.pop_back();
            m_pos[static_cast<std::size_t>(r)] = -1;
        }
    }

    void uncover(std::int64_t r)
    {
        if (--m_count[static_cast<std::size_t>(r)] == 0) {
            m_pos[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(m_uncovered.size());
            m_uncovered.push_back(static_cast<std::uint32_t>(r));
        }
    }

    void addBlock(Block b)
    {
        m_blocks.push_back(b);
        forCovered(b, [this](std::int64_t r, Block) { cover(r); });
    }

    void removeBlock(std::size_t i)
    {
        forCovered(m_blocks[i], [this](std::int64_t r, Block) { uncover(r); });
        m_blocks[i] = m_blocks.back();
        m_blocks.pop_back();
    }

    std::size_t leastUsefulBlock() const
    {
        std::size_t best = 0;
        int bestUnique = INT32_MAX;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            int unique = 0;
            forCovered(m_blocks[i],
                [&](std::int64_t r, Block) { unique += m_count[static_cast<std::size_t>(r)] == 1; });
            if (unique < bestUnique) {
                bestUnique = unique;
                best = i;
            }
        }
        return best;
    }

    // Brings a random uncovered p-set P to t hits on a card that has t-1 of its numbers (any card
    // when none has), by swapping one of the card's other numbers for one of P's.
    void move()
    {
        const Block target = SR::unrank(m_uncovered[below(m_uncovered.size())], m_p, m_v);
        std::size_t chosen = m_blocks.size();
        std::size_t seen = 0;
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            if (std::popcount(m_blocks[i] & target) == m_t - 1 && below(++seen) == 0)
                chosen = i;
        if (chosen == m_blocks.size())
            chosen = below(m_blocks.size());
        const Block b = m_blocks[chosen];
        std::array<int, kN> pts {};
        const int nIn = SR::pointsOf(target & ~b, pts.data());
        if (nIn == 0)
            return;
        const int y = pts[below(static_cast<std::size_t>(nIn))];
        const int nOut = SR::pointsOf(b & ~target, pts.data());
        if (nOut == 0)
            return;
        const int x = pts[below(static_cast<std::size_t>(nOut))];
        const Block moved = (b & ~(Block(1) << x)) | (Block(1) << y);

        const auto meets = [this](Block set, Block card) { return std::popcount(set & card) >= m_t; };
        int delta = 0;
        forCovered(b, [&](std::int64_t r, Block set) {
            delta += m_count[static_cast<std::size_t>(r)] == 1 && !meets(set, moved);
        });
        forCovered(moved, [&](std::int64_t r, Block) { delta -= m_count[static_cast<std::size_t>(r)] == 0; });
        if (delta > 0
            && std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) >= std::exp(-delta / kTemperature))
            return;
        forCovered(b, [&](std::int64_t r, Block set) {
            if (!meets(set, moved))
                uncover(r);
        });
        forCovered(moved, [&](std::int64_t r, Block set) {
            if (!meets(set, b))
                cover(r);
        });
        m_blocks[chosen] = moved;
    }

    int m_v;
    int m_k;
    int m_t;
    int m_p;
    const SR::Table& m_c;
    std::mt19937_64 m_rng;
    std::vector<std::uint32_t> m_count;
    std::vector<std::int32_t> m_pos;
    std::vector<std::uint32_t> m_uncovered;
    std::vector<Block> m_blocks;
    std::int64_t m_moves = 0;
};

std::vector<int> numbersOf(Block b)
{
    std::vector<int> out;
    while (b) {
        out.push_back(std::countr_zero(b) + 1);
        b &= b - 1;
    }
    return out;
}

} // namespace

std::optional<int> LottoDesign::disjointComplementGuarantee(
    int v, int k, int p, const std::vector<Block>& blocks)
{
    if (v < 1 || v > kN || k < 1 || k >= v || p < 1 || p > v || blocks.empty())
        return std::nullopt;
    const Block full = SubsetRanking::fullMask(v);
    Block seen = 0;
    for (const Block b : blocks) {
        if ((b & ~full) != 0 || std::popcount(b) != k)
            return std::nullopt;
        const Block out = full & ~b;
        if (out & seen)
            return std::nullopt;
        seen |= out;
    }
    const int g = static_cast<int>(blocks.size());
    return p - std::min(v - k, p / g);
}

bool LottoDesign::validParameters(int v, int k, int t, int p)
{
    return t >= 1 && t <= k && t <= p && p <= v && k <= v && v <= kN
        && CoveringDesign::binomial(v, p) <= kMaxPSets;
}

std::vector<LottoDesign::Block> LottoDesign::generate(const LottoOptions& o, Progress* progress)
{
    if (!validParameters(o.v, o.k, o.t, o.p))
        return {};
    if (progress) {
        progress->reset();
        progress->begin(o.iterations);
    }
    LottoSolver solver(o.v, o.k, o.t, o.p, o.seed);
    if (!solver.greedy(progress))
        return {};
    solver.dropRedundant();
    std::vector<Block> blocks = o.iterations > 0 ? solver.improve(o.iterations, progress) : solver.blocks();
    std::sort(blocks.begin(), blocks.end(), [](Block a, Block b) { return numbersOf(a) < numbersOf(b); });
    if (!verify(o.v, o.k, o.t, o.p, blocks))
        return {};
    return blocks;
}

bool LottoDesign::verify(int v, int k, int t, int p, const std::vector<Block>& blocks)
{
    if (!validParameters(v, k, t, p))
        return false;
    const Block full = SR::fullMask(v);
    for (Block b : blocks)
        if ((b & ~full) != 0 || std::popcount(b) != k)
            return false;
    std::array<int, kN> all {};
    for (int i = 0; i < v; ++i)
        all[i] = i;
    bool ok = true;
    SR::forCombinations(all.data(), v, p, [&](const int* s) {
        if (!ok)
            return;
        Block set = 0;
        for (int i = 0; i < p; ++i)
            set |= Block(1) << s[i];
        ok = std::any_of(blocks.begin(), blocks.end(), [&](Block b) { return std::popcount(b & set) >= t; });
    });
    return ok;
}

} // namespace vtx
