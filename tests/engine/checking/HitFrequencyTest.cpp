// A seeded random simulation must find the operator's published odds. Bets and draws are
// independent uniform picks, so the bet-draw pairs are pairwise independent and the count of a
// tier is a sum of Bernoulli trials with the tier's exact probability: its mean is N p and its
// standard deviation sqrt(N p (1 - p)). The bound is 5 standard deviations (a false alarm about
// once in 1.7 million seeds); the seed is fixed anyway, so the test is repeatable.

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/random/Random.h"
#include "engine/checking/SorteiosSimulados.h"
#include "engine/checking/TSimularResultado.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

TContagens simulate(int jogo, int last, int betSize, int drawn, int bets, int draws, std::uint64_t seed)
{
    Random rng(seed);
    TSimularResultado s;
    s.SelecionarJogo(jogo);
    for (int i = 0; i < bets; ++i)
        s.Cartelas().emplace_back(trimBlanks(randomDraw(1, last, betSize, true, rng)));
    std::string pool;
    for (int n = 1; n <= last; ++n)
        pool += numberToken(n) + " ";
    s.Sorteios() = sorteiosSimulados(jogo, pool, drawn, draws, rng);
    s.Simular(1, 0);
    return s.Totais();
}

void expectNear(std::int64_t count, double pairs, double p, const char* tier)
{
    const double mean = pairs * p;
    const double sd = std::sqrt(pairs * p * (1 - p));
    EXPECT_NEAR(static_cast<double>(count), mean, 5 * sd)
        << tier << ": expected " << mean << " +- " << 5 * sd;
}

} // namespace

TEST(HitFrequency, MegaSenaSixNumberBetsMatchThePublishedOdds)
{
    constexpr int kBets = 2000, kDraws = 20000;
    const TContagens t = simulate(kMegaSena, 60, 6, 6, kBets, kDraws, 20260101);
    const double pairs = double(kBets) * kDraws;
    // C(6,4) C(54,2) / C(60,6): 1 in 2,332; 6 x 54 / C(60,6): 1 in 154,518.
    expectNear(t[4], pairs, 21465.0 / 50063860.0, "quadra");
    expectNear(t[5], pairs, 324.0 / 50063860.0, "quina");
    // Sena, 1 in 50,063,860: 0.8 expected; 7 or more has probability below 0.003 %.
    EXPECT_LE(t[6], 6) << "sena";
}

TEST(HitFrequency, LotofacilFifteenNumberBetsElevenHits)
{
    constexpr int kBets = 2000, kDraws = 2000;
    const TContagens t = simulate(kLotofacil, 25, 15, 15, kBets, kDraws, 77);
    const double pairs = double(kBets) * kDraws;
    // C(15,11) C(10,4) / C(25,15) = 286650 / 3268760, about 1 in 11.4 (published "1 in 11").
    expectNear(t[11], pairs, 286650.0 / 3268760.0, "11 pontos");
    expectNear(t[15], pairs, 1.0 / 3268760.0, "15 pontos");
}
