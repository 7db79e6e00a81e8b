#pragma once
// Lotto designs for wheels, "guarantee t if p": cards of k numbers over 1..v such that every p of
// the v numbers meet some card in at least t numbers (when p of the drawn numbers are among the v,
// some card has at least t hits). With p = t this is a covering design; CoveringDesign does that
// case faster.
//
// The search is CoveringDesign's (DesignSearch.h) with the p-sets as what a card covers, seeded
// for repeatable output, and a brute-force check of the result before it is handed back.

#include "engine/wheels/CoveringDesign.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vtx {

class Progress;

struct LottoOptions {
    int v = 0;
    int k = 0;
    int t = 0; // points guaranteed
    int p = 0; // numbers drawn among the v
    std::uint64_t seed = 1;
    std::int64_t iterations = 20000; // local-search moves in all
};

class LottoDesign {
public:
    using Block = CoveringDesign::Block;

    // The p-sets are counted in memory, one counter each; larger problems are refused.
    static constexpr std::int64_t kMaxPSets = 4'000'000;

    LottoDesign() = delete;

    // Empty when the parameters are invalid (not 1 <= t <= min(k, p), p <= v, k <= v <= 64) or too
    // large, or when cancelled before a first cover was complete. Blocks come sorted.
    static std::vector<Block> generate(const LottoOptions& options, Progress* progress = nullptr);

    // True when every block has exactly k numbers of 1..v and every p-subset of 1..v meets some
    // block in at least t numbers. Checks every p-subset against the blocks directly.
    static bool verify(int v, int k, int t, int p, const std::vector<Block>& blocks);

    static bool validParameters(int v, int k, int t, int p);

    // Cards of k of v numbers whose left-out numbers (v - k per card) are pairwise disjoint: the
    // Lotomania designs, far too large for `verify` (every 20 of 60 numbers). With g such cards the
    // drawn p numbers leave some card's left-out set with at most min(v - k, floor(p / g)) of them
    // (pigeonhole), and an adversary can reach that, so the exact guarantee is p minus it. nullopt
    // when a card has not k numbers of 1..v or two left-out sets meet.
    static std::optional<int> disjointComplementGuarantee(int v, int k, int p, const std::vector<Block>& blocks);
};

} // namespace vtx
