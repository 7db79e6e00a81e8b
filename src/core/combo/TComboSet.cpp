/*
 * Holds one selection in m_selection and advances it in place. Setup validates and cuts k, n and
 * mode, computes Count() with the exact helpers of Binomial.h, clears the state and places the
 * selection one step before the first of its order. Each Next() dispatches on m_mode to a step
 * function that rewrites the selection into its successor or reports the end. Arrangement modes
 * also keep m_used, one flag per item value marking the values the selection holds, so that a step
 * can find the next free value. m_done latches the end, so later Next() calls return false without
 * touching the selection.
 */
#include "core/combo/TComboSet.h"

#include "core/combo/Binomial.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace vtx {

namespace {

    [[noreturn]] void throwTooMany(const char* formula, long double magnitude)
    {
        char text[160];
        std::snprintf(text, sizeof text,
            "TComboSet: o número de seleções (%s ≈ %.4Lg) não cabe em um inteiro de 64 bits", formula,
            magnitude);
        throw std::overflow_error(text);
    }

    // The count for the already-cut k, n and mode, following the table in the header. An
    // overflowing count is reported through throwTooMany with its real-valued magnitude, except in
    // the n^k modes.
    std::int64_t countFor(int k, int n, int mode)
    {
        if (n == 0 || k == 0 || mode >= 12)
            return 0;
        const auto formula = [&](const char* shape, int a, int b) {
            return std::string(shape) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        };
        switch (mode) {
        case 0:
        case 2:
        case 4:
        case 5:
            if (auto c = binomialExact(n, k))
                return *c;
            throwTooMany(formula("C", n, k).c_str(), binomialReal(n, k));
        case 1:
        case 3:
            if (auto c = permutationsExact(n, k))
                return *c;
            {
                // k! in long double, so the message can show C(n, k) × k! after the exact product
                // has overflowed; k = 3 gives 6.
                long double f = 1.0L;
                for (int i = 2; i <= k; ++i)
                    f *= i;
                throwTooMany(
                    (formula("C", n, k) + " × " + std::to_string(k) + "!").c_str(), binomialReal(n, k) * f);
            }
        case 6:
        case 7:
        case 8:
            // Too many sequences to count in 64 bits is reported as 1, as the generators have always
            // done; the enumeration itself is not limited by it.
            return powerExact(n, k).value_or(1);
        default: // 9, 10, 11
            if (auto c = binomialExact(n + k - 1, k))
                return *c;
            throwTooMany(formula("C", n + k - 1, k).c_str(), binomialReal(n + k - 1, k));
        }
    }

} // namespace

void TComboSet::Setup(int k, int n, int mode)
{
    if (k < 0 || n < 0 || mode < 0)
        throw std::invalid_argument("TComboSet: k, n e modo não podem ser negativos");
    if (n > kMaxN)
        throw std::invalid_argument("TComboSet: n acima de " + std::to_string(kMaxN));
    if (mode > 255)
        throw std::invalid_argument("TComboSet: modo acima de 255");

    // Repetition modes let k exceed n (with n = 2 and k = 5 they yield selections such as
    // 1,2,1,1,2), so only the other modes cut k to n.
    const bool repetition = mode >= 6 && mode <= 11;
    const bool limitN = mode == 1 || mode == 3 || mode >= 6;
    // Arrangement steps index m_used by item values up to n + 1; this cut keeps those values
    // within its 102 entries.
    if (limitN && n > kMaxItems)
        n = kMaxItems;
    if (!repetition && k > n)
        k = n;
    if (k > kMaxItems)
        throw std::out_of_range("TComboSet: k = " + std::to_string(k) + " passa do máximo de "
            + std::to_string(kMaxItems) + " itens por seleção");

    // Computed before touching the state, so a failed set-up leaves the previous one intact.
    const std::int64_t count = countFor(k, n, mode);

    m_n = static_cast<std::uint16_t>(n);
    m_k = static_cast<std::uint16_t>(k);
    m_mode = static_cast<std::uint8_t>(mode);
    m_count = count;
    m_used.fill(0);
    m_selection.fill(0);
    // These are the cases for which countFor returned 0; the selection stays all zeros.
    m_done = (n == 0 || k == 0 || mode >= 12);
    if (m_done)
        return;

    // Each start state sits one step before the first selection of its order.
    auto& s = m_selection;
    // For example, mode 0 with k = 3 starts at 1,2,2, and the first Next() gives 1,2,3.
    switch (mode) {
    case 0:
        for (int i = 1; i < k; ++i)
            s[i] = i;
        s[k] = k - 1;
        break;
    // Position 1 holds 0 and positions 2..k hold the largest values n, n−1, …. The first step
    // therefore finds no larger free value at any later position, moves position 1 from 0 to 1 and
    // fills the rest with 2, 3, ….
    case 1:
        s[1] = 0;
        m_used[0] = 1;
        for (int i = 2; i <= k; ++i) {
            s[i] = n - i + 2;
            m_used[s[i]] = 1;
        }
        break;
    // Starts at n−k+1, …, n−1, n+1; the first step lowers the last item to n.
    case 2:
        for (int i = 1; i < k; ++i)
            s[i] = n - k + i;
        s[k] = n + 1;
        break;
    // The first k−1 items are n, n−1, … and are marked used; from n+1, the first step takes the
    // largest free value, n−k+1.
    case 3:
        for (int i = 1; i < k; ++i) {
            s[i] = n - i + 1;
            m_used[s[i]] = 1;
        }
        s[k] = n + 1;
        break;
    // Starts at 0, 1, …, k−1, which the first co-lex step resets to 1, …, k.
    case 4:
        for (int i = 1; i <= k; ++i)
            s[i] = i - 1;
        break;
    case 5:
        for (int i = 1; i < k; ++i)
            s[i] = i;
        s[k] = n + 1;
        break;
    // All ones except a last 0, which the first step raises to 1.
    case 6:
    case 7:
    case 9:
    case 10:
        for (int i = 1; i < k; ++i)
            s[i] = 1;
        s[k] = 0;
        break;
    // All n except a last n+1, which the first step lowers to n.
    default: // 8, 11
        for (int i = 1; i < k; ++i)
            s[i] = n;
        s[k] = n + 1;
        break;
    }
}

bool TComboSet::Next()
{
    if (m_done)
        return false;
    bool more;
    switch (m_mode) {
    case 0:
        more = nextCombination();
        break;
    case 1:
        more = nextArrangementUp();
        break;
    case 2:
        more = nextCombinationDown();
        break;
    case 3:
        more = nextArrangementDown();
        break;
    case 4:
        more = nextCoLex();
        break;
    case 5:
        more = nextCoLexDown();
        break;
    case 6:
    case 7:
        more = nextSequenceUp();
        break;
    case 8:
        more = nextSequenceDown();
        break;
    case 9:
    case 10:
        more = nextMultisetUp();
        break;
    case 11:
        more = nextMultisetDown();
        break;
    default:
        more = false;
        break;
    }
    if (!more)
        m_done = true;
    return more;
}

bool TComboSet::nextCombination()
{
    auto& s = m_selection;
    const int k = m_k;
    const int n = m_n;
    // Fast path while the last item still has room, e.g. 1,2,3 → 1,2,4.
    if (s[k] < n) {
        ++s[k];
        return true;
    }
    // s[1] above n−k means the selection is n−k+1, …, n, the last one in this order.
    if (s[1] > n - k)
        return false;
    // The tail j..k is a run of consecutive values ending at n; bump the item left of it.
    int j = k;
    while (s[j] - s[j - 1] == 1)
        --j;
    // With n = 5 and k = 3, 1,4,5 stops j at 2, raises s[1] to 2 and refills the tail with 3 and
    // 4, giving 2,3,4.
    int v = ++s[j - 1];
    for (int q = j; q <= k; ++q)
        s[q] = ++v;
    return true;
}

bool TComboSet::nextCombinationDown()
{
    auto& s = m_selection;
    const int k = m_k;
    const int n = m_n;
    // Finds the rightmost item that sits above its left neighbour plus one (s[0] = 0 stands below
    // item 1), lowers it and fills the items after it with the largest values; with n = 5 and k =
    // 3, 1,4,5 → 1,3,5. When every item equals its neighbour plus one, the selection is 1, …, k
    // and the order ends.
    int p = k;
    while (p >= 1 && s[p] == s[p - 1] + 1)
        --p;
    if (p < 1)
        return false;
    --s[p];
    for (int q = p + 1; q <= k; ++q)
        s[q] = n - k + q;
    return true;
}

bool TComboSet::nextArrangementUp()
{
    auto& s = m_selection;
    auto& used = m_used;
    const int k = m_k;
    const int n = m_n;
    // Works from the right, freeing each position's value and looking for the next larger free
    // one. Once one is found, the positions to its right take the smallest free values in
    // ascending order, the least arrangement with that prefix; with n = 3 and k = 2, 1,3 → 2,1.
    for (int p = k; p >= 1; --p) {
        used[s[p]] = 0;
        for (int w = s[p] + 1; w <= n; ++w) {
            if (used[w])
                continue;
            s[p] = w;
            used[w] = 1;
            int x = 1;
            for (int q = p + 1; q <= k; ++q) {
                while (used[x])
                    ++x;
                s[q] = x;
                used[x] = 1;
            }
            return true;
        }
    }
    return false;
}

bool TComboSet::nextArrangementDown()
{
    auto& s = m_selection;
    auto& used = m_used;
    const int k = m_k;
    const int n = m_n;
    // Mirror of nextArrangementUp: takes the next smaller free value at the rightmost position
    // that has one, then fills the positions to its right with the largest free values.
    for (int p = k; p >= 1; --p) {
        used[s[p]] = 0;
        for (int w = s[p] - 1; w >= 1; --w) {
            if (used[w])
                continue;
            s[p] = w;
            used[w] = 1;
            int x = n;
            for (int q = p + 1; q <= k; ++q) {
                while (used[x])
                    --x;
                s[q] = x;
                used[x] = 1;
            }
            return true;
        }
    }
    return false;
}

bool TComboSet::nextCoLex()
{
    auto& s = m_selection;
    const int k = m_k;
    // n−k+1, …, n is the last co-lex selection.
    if (s[1] > m_n - k)
        return false;
    // Reset the leading run of consecutive items to 1, 2, …, then raise the first item that can grow;
    // position k + 1 holds 0, which stops the scan at k.
    int i = 1;
    while (s[i + 1] - s[i] == 1) {
        s[i] = i;
        ++i;
    }
    // For example, 1,2,4 stops the scan at position 2 and becomes 1,3,4.
    ++s[i];
    return true;
}

bool TComboSet::nextCoLexDown()
{
    auto& s = m_selection;
    const int k = m_k;
    // A last item equal to k means the selection is 1, …, k, the end of the descending order.
    if (s[k] <= k)
        return false;
    // Lowers the first item that sits above its own position and packs the items left of it just
    // below it; 1,2,5 → 2,3,4.
    int i = 1;
    while (s[i] == i)
        ++i;
    const int v = --s[i];
    for (int q = i - 1; q >= 1; --q)
        s[q] = v - (i - q);
    return true;
}

bool TComboSet::nextSequenceUp()
{
    auto& s = m_selection;
    const int k = m_k;
    if (s[k] < m_n) {
        ++s[k];
        return true;
    }
    // Works as an odometer: the last item is at n, so the tail run equal to it is all n's. The
    // item before that run rises and the tail resets to 1; with n = 3, 1,3 → 2,1, and all n's ends
    // the order.
    int p = k;
    while (p > 1 && s[p - 1] == s[p])
        --p;
    if (p == 1)
        return false;
    ++s[p - 1];
    for (int q = p; q <= k; ++q)
        s[q] = 1;
    return true;
}

bool TComboSet::nextSequenceDown()
{
    auto& s = m_selection;
    const int k = m_k;
    if (s[k] > 1) {
        --s[k];
        return true;
    }
    // Mirror of nextSequenceUp, with a tail of 1s; with n = 3, 2,1 → 1,3.
    int p = k;
    while (p > 1 && s[p - 1] == s[p])
        --p;
    if (p == 1)
        return false;
    --s[p - 1];
    for (int q = p; q <= k; ++q)
        s[q] = m_n;
    return true;
}

bool TComboSet::nextMultisetUp()
{
    auto& s = m_selection;
    const int k = m_k;
    const int n = m_n;
    if (s[k] < n) {
        ++s[k];
        return true;
    }
    // All items at n is the last multiset.
    if (s[1] >= n)
        return false;
    // s[1] < n = s[k], so the run of n's at the tail has a smaller left neighbour.
    int p = k;
    while (s[p] == s[p - 1])
        --p;
    // The raised value is copied over the tail so the multiset stays non-decreasing; with n = 3,
    // 1,3 → 2,2.
    const int v = ++s[p - 1];
    for (int q = p; q <= k; ++q)
        s[q] = v;
    return true;
}

bool TComboSet::nextMultisetDown()
{
    auto& s = m_selection;
    const int k = m_k;
    // Lowers the first item of the tail run of equal values and sets every item after it to n;
    // with n = 3, 3,3 → 2,3 and 2,2 → 1,3. The order ends at all ones.
    int p = k;
    while (p > 1 && s[p] == s[p - 1])
        --p;
    if (p == 1 && s[1] <= 1)
        return false;
    --s[p];
    for (int q = p + 1; q <= k; ++q)
        s[q] = m_n;
    return true;
}

} // namespace vtx
