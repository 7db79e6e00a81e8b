#pragma once
// Enumerates, one at a time, every selection of k items out of 1..n in one of several orders, without
// ever holding the whole list. Callers map item i to the i-th element of their own list.
//
// Use: Setup(k, n, mode); optionally Count(); then Next() until it returns false, reading
// Selected(1..K()) (or Selection()[0..K()-1] in hot loops) after each true.
//
// Modes:
//   0  combinations, lexicographic ascending              C(n, k)
//   1  arrangements (distinct, any order), lex ascending   C(n, k) × k!
//   2  combinations, lexicographic descending             C(n, k)
//   3  arrangements, lexicographic descending             C(n, k) × k!
//   4  combinations, co-lexicographic ascending            C(n, k)
//   5  combinations, co-lexicographic descending           C(n, k)
//   6, 7  sequences with repetition, lex ascending         n^k
//   8  sequences with repetition, lex descending           n^k
//   9, 10  multisets (non-decreasing), lex ascending       C(n + k − 1, k)
//   11 multisets, lex descending                           C(n + k − 1, k)
//   12..255  no selections                                  0
//
// Cuts made by Setup: arrangement, repetition and unused modes (1, 3, 6..255) cut n to 100; modes
// without repetition (0..5, 12..255) cut k to n.
//
// Ranges outside what the generators ever ask for are handled as follows:
//   - k = 0 or n = 0: an empty enumeration (Count() 0, Next() false). An empty selection would only
//     turn into an empty bet line downstream.
//   - k above 100 after the cuts: Setup throws std::out_of_range (the selection holds at most 100).
//   - k, n or mode negative, n above 65535 or mode above 255: std::invalid_argument.
//   - a count above INT64_MAX: std::overflow_error, except for the n^k family, whose count is 1
//     when it does not fit (the enumeration itself still runs through every sequence).
// Once Next() has returned false it keeps returning false, and Selected() keeps the last selection,
// until the next Setup.

#include <array>
#include <cstdint>

namespace vtx {

class TComboSet {
public:
    static constexpr int kMaxItems = 100;
    static constexpr int kMaxN = 65535;

    TComboSet() = default;

    void Setup(int k, int n, int mode);

    std::int64_t Count() const { return m_count; }
    bool Next();
    // i from 1 to K().
    std::int32_t Selected(int i) const { return m_selection[static_cast<std::size_t>(i)]; }
    // The current selection as K() consecutive items (the first one is Selected(1)).
    const std::int32_t* Selection() const { return m_selection.data() + 1; }

    int N() const { return m_n; }
    int K() const { return m_k; }
    int Mode() const { return m_mode; }

private:
    bool nextCombination();
    bool nextArrangementUp();
    bool nextCombinationDown();
    bool nextArrangementDown();
    bool nextCoLex();
    bool nextCoLexDown();
    bool nextSequenceUp();
    bool nextSequenceDown();
    bool nextMultisetUp();
    bool nextMultisetDown();

    std::uint16_t m_n = 0;
    std::uint16_t m_k = 0;
    std::uint8_t m_mode = 0;
    bool m_done = true;
    std::int64_t m_count = 0;
    std::array<std::int32_t, 102> m_used {};
    // Index 0 is a sentinel holding 0; 1..k is the selection; k + 1 stays 0 for the co-lex step.
    std::array<std::int32_t, 102> m_selection {};
};

} // namespace vtx
