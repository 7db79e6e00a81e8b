#include "engine/filters/DrawIndex.h"

#include <algorithm>

namespace vtx {

namespace {

// Seven bits per number: a subset of up to nine numbers fits a 64-bit key, never 0.
constexpr int kMaxSubset = 9;
constexpr std::uint64_t kSubsetBudget = 20'000'000;

std::uint64_t binom(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i) {
        r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
        if (r > (1ull << 40))
            return 1ull << 40;
    }
    return r;
}

inline std::uint64_t hashKey(std::uint64_t key)
{
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

// Calls f(key) for every t-subset of the ascending numbers; stops when f returns true.
template <typename F> bool forEachSubset(const std::uint8_t* nums, int k, int t, F&& f)
{
    int idx[kMaxSubset];
    for (int i = 0; i < t; ++i)
        idx[i] = i;
    while (true) {
        std::uint64_t key = 0;
        for (int i = 0; i < t; ++i)
            key = (key << 7) | nums[idx[i]];
        if (f(key))
            return true;
        int i = t - 1;
        while (i >= 0 && idx[i] == k - t + i)
            --i;
        if (i < 0)
            return false;
        ++idx[i];
        for (int j = i + 1; j < t; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

} // namespace

DrawIndex::DrawIndex(const TFiltroCJResultados& resultados, int operador, int valor, int ate)
    : m_operador(operador)
    , m_valor(valor)
    , m_ate(ate)
{
    m_draws.reserve(resultados.Sorteio1.size() + resultados.Sorteio2.size());
    for (const auto& s : resultados.Sorteio1)
        m_draws.push_back(BetMask::maskOfText(s));
    for (const auto& s : resultados.Sorteio2)
        m_draws.push_back(BetMask::maskOfText(s));
    if (operador == 4)
        m_t = valor >= 100 ? 101 : valor + 1;
    else if (operador == 5)
        m_t = valor;
    if (m_t >= 1 && m_t <= kMaxSubset && !m_draws.empty())
        buildSubsetTable();
}

void DrawIndex::buildSubsetTable()
{
    std::uint64_t total = 0;
    for (const Mask128& d : m_draws)
        total += binom(d.count(), m_t);
    if (total == 0 || total > kSubsetBudget)
        return;
    std::uint64_t cap = 16;
    while (cap < total * 2)
        cap <<= 1;
    m_table.assign(cap, 0);
    m_tableMask = cap - 1;
    BetMask draw;
    for (const Mask128& d : m_draws) {
        int k = 0;
        for (int n = 1; n <= 100; ++n)
            if (d.test(n))
                draw.nums[k++] = static_cast<std::uint8_t>(n);
        if (k < m_t)
            continue;
        forEachSubset(draw.nums, k, m_t, [this](std::uint64_t key) {
            insert(key);
            return false;
        });
    }
}

void DrawIndex::insert(std::uint64_t key)
{
    std::uint64_t i = hashKey(key) & m_tableMask;
    while (m_table[i] != 0) {
        if (m_table[i] == key)
            return;
        i = (i + 1) & m_tableMask;
    }
    m_table[i] = key;
    ++m_tableCount;
}

bool DrawIndex::contains(std::uint64_t key) const
{
    std::uint64_t i = hashKey(key) & m_tableMask;
    while (true) {
        const std::uint64_t v = m_table[i];
        if (v == key)
            return true;
        if (v == 0)
            return false;
        i = (i + 1) & m_tableMask;
    }
}

bool DrawIndex::subsetLookup(const BetMask& bet) const
{
    return forEachSubset(bet.nums, bet.count, m_t, [this](std::uint64_t key) { return contains(key); });
}

bool DrawIndex::anyAtLeast(const BetMask& bet, int t) const
{
    if (t <= 0)
        return true; // there is at least one draw
    if (t > bet.count)
        return false;
    // A lookup costs about as much as a few draw comparisons.
    if (!m_table.empty() && binom(bet.count, t) * 4 < m_draws.size())
        return subsetLookup(bet);
    for (const Mask128& d : m_draws)
        if (bet.mask.countAnd(d) >= t)
            return true;
    return false;
}

bool DrawIndex::eliminates(const BetMask& bet) const
{
    if (m_draws.empty())
        return false;
    switch (m_operador) {
    case 1:
        for (const Mask128& d : m_draws)
            if (bet.mask.countAnd(d) == m_valor)
                return true;
        return false;
    case 2:
        for (const Mask128& d : m_draws)
            if (bet.mask.countAnd(d) < m_valor)
                return true;
        return false;
    case 3:
        for (const Mask128& d : m_draws)
            if (bet.mask.countAnd(d) <= m_valor)
                return true;
        return false;
    case 4:
    case 5:
        return anyAtLeast(bet, m_t);
    case 6:
        for (const Mask128& d : m_draws)
            if (bet.mask.countAnd(d) != m_valor)
                return true;
        return false;
    case 7:
        for (const Mask128& d : m_draws) {
            const int h = bet.mask.countAnd(d);
            if (m_valor <= h && h <= m_ate)
                return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace vtx
