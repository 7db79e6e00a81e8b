#pragma once
// The designs of the installed wheel-matrix library, shared by the tool that installs it at build
// time (vantrix-mkwheels) and the one that remakes the shipped designs (vantrix-wheel-library).
//
// Covering designs "t if t" (every t of the chosen numbers lie together on some card):
//   Mega Sena, Dupla Sena  k = 6   v = 7..20   t = 3, 4, 5
//   Quina                  k = 5   v = 6..20   t = 2, 3, 4
//   Dia de Sorte           k = 7   v = 8..16   t = 3, 4, 5
//   Timemania              k = 10  v = 11..16  t = 3, 4, 5
//   Lotofácil              k = 15  v = 16..19  t = 11..14, and v = 20 t = 13
// Lotto designs "t if p" (every p of the chosen numbers meet some card in t numbers), leaving out
// those a single card satisfies:
//   Mega Sena, Dupla Sena  k = 6   v = 8..14   4 if 6, 5 if 6, 4 if 5
//   Quina                  k = 5   v = 7..14   3 if 5, 4 if 5
//   Dia de Sorte           k = 7   v = 9..14   6 if 7
//   Lotofácil              k = 15  v = 17..20  14 if 15, and v = 18..19 13 if 15
// Lotomania (cards of 50, 20 numbers drawn): cards that each leave out one of several disjoint
// groups of the chosen numbers; the guarantee follows by counting (see LottoDesign), e.g.
// 52-50-20-20: 26 cards give the 20 points whenever the 20 drawn numbers are among the 52.
// Super Sete has no design of this kind: its bets take one digit per column, not k of v numbers.

#include "core/catalog/Games.h"
#include "engine/wheels/MatrixName.h"

#include <vector>

namespace vtx::wheels {

struct WheelDesign {
    int v = 0;
    int k = 0;
    int t = 0;
    int p = 0; // p = t: a covering design
    std::vector<int> games;
    bool lotomania = false; // disjoint left-out groups, built and checked by counting

    MatrixName name() const { return MatrixName(v, k, t, p); }
    bool covering() const { return p == t; }
};

inline std::vector<WheelDesign> wheelCatalog()
{
    std::vector<WheelDesign> out;
    struct Family {
        std::vector<int> games;
        int k, vFirst, vLast, tFirst, tLast;
    };
    const std::vector<Family> coverings {
        { { kMegaSena, kDuplaSena }, 6, 7, 20, 3, 5 },
        { { kQuina }, 5, 6, 20, 2, 4 },
        { { kDiaDeSorte }, 7, 8, 16, 3, 5 },
        { { kTimemania }, 10, 11, 16, 3, 5 },
        { { kLotofacil }, 15, 16, 19, 11, 14 },
        { { kLotofacil }, 15, 20, 20, 13, 13 },
    };
    for (const Family& f : coverings)
        for (int v = f.vFirst; v <= f.vLast; ++v)
            for (int t = f.tFirst; t <= f.tLast && t <= f.k; ++t)
                out.push_back({ v, f.k, t, t, f.games });
    struct LottoFamily {
        std::vector<int> games;
        int k, vFirst, vLast, t, p;
    };
    const std::vector<LottoFamily> lotto {
        { { kMegaSena, kDuplaSena }, 6, 8, 14, 4, 6 },
        { { kMegaSena, kDuplaSena }, 6, 8, 14, 5, 6 },
        { { kMegaSena, kDuplaSena }, 6, 8, 14, 4, 5 },
        { { kQuina }, 5, 7, 14, 3, 5 },
        { { kQuina }, 5, 7, 14, 4, 5 },
        { { kDiaDeSorte }, 7, 9, 14, 6, 7 },
        { { kLotofacil }, 15, 17, 20, 14, 15 },
        { { kLotofacil }, 15, 18, 19, 13, 15 },
    };
    for (const LottoFamily& f : lotto)
        for (int v = f.vFirst; v <= f.vLast; ++v)
            out.push_back({ v, f.k, f.t, f.p, f.games });
    // Lotomania: v numbers, left-out groups of v - 50; g = floor(v / (v - 50)) cards guarantee
    // 20 - min(v - 50, floor(20 / g)) when the 20 drawn numbers are among the v.
    for (const int v : { 52, 54, 56, 58, 60, 62, 64 }) {
        const int m = v - 50;
        const int g = v / m;
        out.push_back({ v, 50, 20 - std::min(m, 20 / g), 20, { kLotomania }, true });
    }
    return out;
}

// The Lotomania design of v numbers: card i leaves out the numbers i*m+1 .. (i+1)*m.
inline std::vector<std::uint64_t> lotomaniaDesign(int v)
{
    const int m = v - 50;
    const std::uint64_t full = v >= 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << v) - 1;
    std::vector<std::uint64_t> blocks;
    for (int i = 0; (i + 1) * m <= v; ++i) {
        std::uint64_t out = 0;
        for (int n = i * m; n < (i + 1) * m; ++n)
            out |= std::uint64_t { 1 } << n;
        blocks.push_back(full & ~out);
    }
    return blocks;
}

} // namespace vtx::wheels
