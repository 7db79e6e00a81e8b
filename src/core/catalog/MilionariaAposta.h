#pragma once
// +Milionária multiple bets: 6 to 12 numbers with 2 to 6 trevos, every pair offered. A bet is the
// set of the simple bets (6 numbers, 2 trevos) it holds, and costs that many simple-bet prices:
// C(n, 6) x C(t, 2) x the price of the simple bet. The settings keep only that one price, so the
// price of every other shape is computed here rather than read.

#include <cstdint>

namespace vtx::milionaria {

inline constexpr int kDezenasMin = 6;
inline constexpr int kDezenasMax = 12;
inline constexpr int kTrevosMin = 2;
inline constexpr int kTrevosMax = 6;
inline constexpr int kTrevosSorteados = 2;

// C(n, k) for the small counts of this game (n <= 64).
constexpr std::int64_t combinacoes(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

constexpr bool formatoValido(int dezenas, int trevos)
{
    return dezenas >= kDezenasMin && dezenas <= kDezenasMax && trevos >= kTrevosMin && trevos <= kTrevosMax;
}

// Simple bets held by a bet of `dezenas` numbers and `trevos` trevos; 0 for a shape not offered.
constexpr std::int64_t apostasSimples(int dezenas, int trevos)
{
    return formatoValido(dezenas, trevos) ? combinacoes(dezenas, kDezenasMin) * combinacoes(trevos, kTrevosMin) : 0;
}

// Price of such a bet, given the simple bet's price; 0 for a shape not offered.
constexpr double preco(double precoSimples, int dezenas, int trevos)
{
    return static_cast<double>(apostasSimples(dezenas, trevos)) * precoSimples;
}

} // namespace vtx::milionaria
