#pragma once
// What the design generators share: subsets of the points 0..63 as bit masks, binomial
// coefficients, and the colexicographic rank that numbers the r-subsets of 0..v-1 from 0 to
// C(v, r) - 1 (rank = sum of C(a_i, i + 1) over the sorted points a_0 < a_1 < ...).

#include <array>
#include <bit>
#include <cstdint>

namespace vtx {

class SubsetRanking {
public:
    using Mask = std::uint64_t;
    static constexpr int kMaxPoints = 64;
    using Table = std::array<std::array<std::int64_t, kMaxPoints + 1>, kMaxPoints + 1>;

    SubsetRanking() = delete;

    // C(n, r) for n up to 64; values past the int64 range saturate (callers refuse such sizes).
    static const Table& binomials()
    {
        static const Table table = [] {
            Table c {};
            for (int n = 0; n <= kMaxPoints; ++n) {
                c[n][0] = 1;
                for (int r = 1; r <= n; ++r) {
                    const std::int64_t a = c[n - 1][r - 1];
                    const std::int64_t b = r <= n - 1 ? c[n - 1][r] : 0;
                    c[n][r] = (a > INT64_MAX - b) ? INT64_MAX : a + b;
                }
            }
            return c;
        }();
        return table;
    }

    // The points of a mask in ascending order; returns how many.
    static int pointsOf(Mask b, int* out)
    {
        int n = 0;
        while (b) {
            out[n++] = std::countr_zero(b);
            b &= b - 1;
        }
        return n;
    }

    static Mask fullMask(int v) { return v >= kMaxPoints ? ~Mask(0) : (Mask(1) << v) - 1; }

    // Calls f(chosen) for every r-combination of pts[0..n), chosen in ascending order; once with
    // nothing chosen when r is 0.
    template <typename F> static void forCombinations(const int* pts, int n, int r, F&& f)
    {
        // Only the first r entries are used, each written before it is read.
        std::array<int, kMaxPoints> idx;
        std::array<int, kMaxPoints> chosen;
        if (r > n || r < 0)
            return;
        for (int i = 0; i < r; ++i)
            idx[i] = i;
        for (;;) {
            for (int i = 0; i < r; ++i)
                chosen[i] = pts[idx[i]];
            f(chosen.data());
            int i = r - 1;
            while (i >= 0 && idx[i] == n - r + i)
                --i;
            if (i < 0)
                return;
            ++idx[i];
            for (int j = i + 1; j < r; ++j)
                idx[j] = idx[j - 1] + 1;
        }
    }

    // The r-subset of 0..v-1 with the given rank.
    static Mask unrank(std::int64_t rank, int r, int v)
    {
        const Table& c = binomials();
        Mask b = 0;
        int a = v - 1;
        for (int i = r; i >= 1; --i) {
            while (c[a][i] > rank)
                --a;
            b |= Mask(1) << a;
            rank -= c[a][i];
            --a;
        }
        return b;
    }
};

} // namespace vtx
