#pragma once
// The game catalogue and the operator's current prices, written out independently of the installed
// files so that the data tests compare two sources instead of a file with itself.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vtxdata
{

struct CatalogueGame {
    std::string section;
    int inicio, fim;
    int dezena, max;
    int premInicio, premFim;
    // Tier number (hit count; for +Milionária hits x 10 + clovers) to the slot of its PREM_ column.
    std::vector<std::pair<int, int>> tiers;
    // Numbers of the plain bet, and its price in centavos.
    int plainSize;
    std::int64_t plainCents;
};

inline const std::vector<CatalogueGame>& catalogue()
{
    static const std::vector<CatalogueGame> games = {
        { "Mega Sena", 1, 60, 6, 20, 4, 6, { { 6, 6 }, { 5, 5 }, { 4, 4 } }, 6, 600 },
        { "Quina", 1, 80, 5, 15, 2, 5, { { 5, 6 }, { 4, 5 }, { 3, 4 }, { 2, 3 } }, 5, 300 },
        { "Dupla Sena", 1, 50, 6, 15, 3, 6, { { 6, 6 }, { 5, 5 }, { 4, 4 }, { 3, 3 } }, 6, 300 },
        { "Lotomania", 0, 99, 50, 50, 15, 20,
            { { 20, 6 }, { 19, 5 }, { 18, 4 }, { 17, 3 }, { 16, 2 }, { 15, 1 }, { 0, 0 } }, 50, 300 },
        { "Lotofácil", 1, 25, 15, 20, 11, 15, { { 15, 6 }, { 14, 5 }, { 13, 4 }, { 12, 3 }, { 11, 2 } }, 15,
            350 },
        { "TimeMania", 1, 80, 10, 10, 3, 7, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 3, 2 } }, 10, 350 },
        { "Dia de Sorte", 1, 31, 7, 15, 4, 7, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 } }, 7, 250 },
        // Super Sete boards hold column x 10 + digit.
        { "Super Sete", 10, 79, 7, 21, 3, 7, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 3, 2 } }, 7, 300 },
        { "Milionária", 1, 50, 6, 6, 2, 6,
            { { 62, 9 }, { 61, 8 }, { 52, 7 }, { 51, 6 }, { 42, 5 }, { 41, 4 }, { 32, 3 }, { 31, 2 },
                { 22, 1 }, { 21, 0 } },
            6, 600 },
    };
    return games;
}

inline std::uint64_t binomial(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return r;
}

} // namespace vtxdata
