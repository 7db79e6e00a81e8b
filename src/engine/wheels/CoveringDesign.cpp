#include "engine/wheels/CoveringDesign.h"

#include "core/progress/Progress.h"
#include "engine/wheels/SubsetRanking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>

namespace vtx {

namespace {

using Block = CoveringDesign::Block;
using SR = SubsetRanking;
constexpr int kN = CoveringDesign::kMaxPoints;
// A move that uncovers d more t-sets than it covers is taken with probability exp(-d / T). A fixed
// T near 0.35 did best in trials over k = 5..15: hotter walks lose the cover, colder ones stall.
constexpr double kTemperature = 0.35;

// The t-sets, ranked in colexicographic order, with a cover counter each and the list of those
// not yet covered (for drawing one at random).
class Solver {
public:
    Solver(int v, int k, int t, std::uint64_t seed)
        : m_v(v)
        , m_k(k)
        , m_t(t)
        , m_c(SR::binomials())
        , m_rng(seed)
    {
        const std::int64_t n = m_c[v][t];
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
        // Each card starts from the first uncovered t-set in rank order: on these problems it gives
        // smaller covers than starting from a random one.
        std::size_t next = 0;
        while (!m_uncovered.empty()) {
            if (progress && progress->cancelled())
                return false;
            while (m_count[next] != 0)
                ++next;
            Block b = unrank(static_cast<std::int64_t>(next));
            while (std::popcount(b) < m_k) {
                int bestGain = -1;
                best.clear();
                const int n = SR::pointsOf(~b & fullMask(), pts.data());
                for (int i = 0; i < n; ++i) {
                    const int y = pts[i];
                    int gain = 0;
                    forSubsetsWith(b | (Block(1) << y), y,
                        [&](std::int64_t r) { gain += m_count[static_cast<std::size_t>(r)] == 0; });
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

    // Drops the cards whose every t-set is covered by another card, last card first.
    void dropRedundant()
    {
        for (std::size_t i = m_blocks.size(); i-- > 0;) {
            bool redundant = true;
            forSubsets(m_blocks[i],
                [&](std::int64_t r) { redundant = redundant && m_count[static_cast<std::size_t>(r)] >= 2; });
            if (redundant)
                removeBlock(i);
        }
    }

    // Shrinks the cover while the budget lasts and the lower bound is not reached; returns the
    // smallest complete cover seen.
    std::vector<Block> improve(std::int64_t budget, std::int64_t lowerBound, Progress* progress)
    {
        std::vector<Block> best = m_blocks;
        while (budget > 0
            && static_cast<std::int64_t>(m_blocks.size()) > std::max<std::int64_t>(lowerBound, 1)) {
            removeBlock(leastUsefulBlock());
            while (!m_uncovered.empty() && budget > 0) {
                move(kTemperature);
                --budget;
                if ((++m_moves & 1023) == 0 && progress) {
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
    Block fullMask() const { return SR::fullMask(m_v); }

    std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_rng() % n); }

    Block unrank(std::int64_t r) const { return SR::unrank(r, m_t, m_v); }

    template <typename F> void forSubsets(Block b, F&& f) const
    {
        std::array<int, kN> pts {};
        const int n = SR::pointsOf(b, pts.data());
        SR::forCombinations(pts.data(), n, m_t, [&](const int* s) {
            std::int64_t r = 0;
            for (int i = 0; i < m_t; ++i)
                r += m_c[s[i]][i + 1];
            f(r);
        });
    }

    // The t-subsets of b that hold point x (x in b).
    template <typename F> void forSubsetsWith(Block b, int x, F&& f) const
    {
        std::array<int, kN> pts {};
        const int n = SR::pointsOf(b & ~(Block(1) << x), pts.data());
        SR::forCombinations(pts.data(), n, m_t - 1, [&](const int* s) {
            std::int64_t r = 0;
            int pos = 0;
            bool placed = false;
            for (int i = 0; i < m_t - 1; ++i) {
                if (!placed && x < s[i]) {
                    r += m_c[x][++pos];
                    placed = true;
                }
                r += m_c[s[i]][++pos];
            }
            if (!placed)
                r += m_c[x][++pos];
            f(r);
        });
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
        forSubsets(b, [this](std::int64_t r) { cover(r); });
    }

    void removeBlock(std::size_t i)
    {
        forSubsets(m_blocks[i], [this](std::int64_t r) { uncover(r); });
        m_blocks[i] = m_blocks.back();
        m_blocks.pop_back();
    }

    std::size_t leastUsefulBlock() const
    {
        std::size_t best = 0;
        int bestUnique = INT32_MAX;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            int unique = 0;
            forSubsets(
                m_blocks[i], [&](std::int64_t r) { unique += m_count[static_cast<std::size_t>(r)] == 1; });
            if (unique < bestUnique) {
                bestUnique = unique;
                best = i;
            }
        }
        return best;
    }

    // One annealing step: cover a random uncovered t-set T by moving one number of a card that
    // already holds t-1 of T's numbers (any card when none does).
    void move(double temperature)
    {
        const Block target = unrank(m_uncovered[below(m_uncovered.size())]);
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
        const int y = pts[below(static_cast<std::size_t>(nIn))];
        const int nOut = SR::pointsOf(b & ~target, pts.data());
        if (nOut == 0)
            return;
        const int x = pts[below(static_cast<std::size_t>(nOut))];
        const Block moved = (b & ~(Block(1) << x)) | (Block(1) << y);

        int delta = 0;
        forSubsetsWith(b, x, [&](std::int64_t r) { delta += m_count[static_cast<std::size_t>(r)] == 1; });
        forSubsetsWith(moved, y, [&](std::int64_t r) { delta -= m_count[static_cast<std::size_t>(r)] == 0; });
        if (delta > 0
            && std::uniform_real_distribution<double>(0.0, 1.0)(m_rng) >= std::exp(-delta / temperature))
            return;
        forSubsetsWith(b, x, [this](std::int64_t r) { uncover(r); });
        forSubsetsWith(moved, y, [this](std::int64_t r) { cover(r); });
        m_blocks[chosen] = moved;
    }

    int m_v;
    int m_k;
    int m_t;
    const SR::Table& m_c;
    std::mt19937_64 m_rng;
    std::vector<std::uint32_t> m_count;
    std::vector<std::int32_t> m_pos;
    std::vector<std::uint32_t> m_uncovered;
    std::vector<Block> m_blocks;
    std::int64_t m_moves = 0;
};

bool validParameters(int v, int k, int t)
{
    return t >= 1 && t <= k && k <= v && v <= kN;
}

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

std::int64_t CoveringDesign::binomial(int n, int r)
{
    if (n < 0 || r < 0 || r > n || n > kN)
        return 0;
    return SR::binomials()[n][r];
}

std::vector<CoveringDesign::Block> CoveringDesign::generate(const CoveringOptions& o, Progress* progress)
{
    if (!validParameters(o.v, o.k, o.t) || binomial(o.v, o.t) > kMaxTSets)
        return {};
    if (progress) {
        progress->reset();
        progress->begin(o.iterations);
    }
    Solver solver(o.v, o.k, o.t, o.seed);
    if (!solver.greedy(progress))
        return {};
    solver.dropRedundant();
    std::vector<Block> blocks = o.iterations > 0
        ? solver.improve(o.iterations, schonheimBound(o.v, o.k, o.t), progress)
        : solver.blocks();
    std::vector<std::vector<int>> lists;
    lists.reserve(blocks.size());
    for (Block b : blocks)
        lists.push_back(numbersOf(b));
    std::vector<std::size_t> order(blocks.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lists[a] < lists[b]; });
    std::vector<Block> sorted;
    sorted.reserve(blocks.size());
    for (std::size_t i : order)
        sorted.push_back(blocks[i]);
    if (!verify(o.v, o.k, o.t, sorted))
        return {};
    return sorted;
}

bool CoveringDesign::verify(int v, int k, int t, const std::vector<Block>& blocks)
{
    if (!validParameters(v, k, t) || binomial(v, t) > kMaxTSets)
        return false;
    const Block full = SR::fullMask(v);
    const auto& c = SR::binomials();
    // Every t-subset of every card marks its colex rank; a whole cover marks every rank.
    std::vector<bool> seen(static_cast<std::size_t>(c[v][t]), false);
    std::array<int, kN> pts {};
    for (Block b : blocks) {
        if ((b & ~full) != 0 || std::popcount(b) != k)
            return false;
        const int n = SR::pointsOf(b, pts.data());
        SR::forCombinations(pts.data(), n, t, [&](const int* s) {
            std::int64_t r = 0;
            for (int i = 0; i < t; ++i)
                r += c[s[i]][i + 1];
            seen[static_cast<std::size_t>(r)] = true;
        });
    }
    return std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
}

std::int64_t CoveringDesign::schonheimBound(int v, int k, int t)
{
    if (!validParameters(v, k, t))
        return 0;
    // L(v,k,t) = ceil(v/k * L(v-1,k-1,t-1)), with L(.,.,0) = 1.
    std::int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) {
        const std::int64_t n = static_cast<std::int64_t>(v - i) * bound;
        const std::int64_t d = k - i;
        bound = (n + d - 1) / d;
    }
    return bound;
}

std::vector<std::string> CoveringDesign::toLines(const std::vector<Block>& blocks)
{
    std::vector<std::string> lines;
    lines.reserve(blocks.size());
    for (Block b : blocks) {
        std::string line;
        for (int n : numbersOf(b)) {
            if (!line.empty())
                line.push_back(' ');
            if (n < 10)
                line.push_back('0');
            line.append(std::to_string(n));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<CoveringDesign::Block>> CoveringDesign::fromLines(
    const std::vector<std::string>& lines, int v)
{
    std::vector<Block> blocks;
    blocks.reserve(lines.size());
    const int top = std::min(v, kN);
    for (const auto& line : lines) {
        Block b = 0;
        std::size_t pos = 0;
        while (pos < line.size()) {
            while (pos < line.size() && line[pos] == ' ')
                ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && line[pos] != ' ')
                ++pos;
            if (pos == start)
                break;
            int n = 0;
            const auto [ptr, ec] = std::from_chars(line.data() + start, line.data() + pos, n);
            if (ec != std::errc() || ptr != line.data() + pos || n < 1 || n > top || (b >> (n - 1) & 1))
                return std::nullopt;
            b |= Block(1) << (n - 1);
        }
        blocks.push_back(b);
    }
    return blocks;
}

} // namespace vtx
