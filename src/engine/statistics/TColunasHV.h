#pragma once
// Colunas Horizontal x Vertical: for each horizontal house (card row) and each vertical house
// (card column), the most numbers that one draw of the range had in it.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <string>
#include <vector>

namespace vtx {

class Progress;

struct ResultadoColunas {
    // Inner columns of the grid: as many as the first horizontal house has numbers.
    int colunas = 0;
    // One row per horizontal house: its numbers, one per cell, padded with "" or cut to `colunas`.
    std::vector<std::vector<std::string>> celulas;
    // The extra column: per horizontal house, the largest count of one draw's numbers in it.
    std::vector<int> maximoH;
    // The extra row: per vertical house (column j under j), the same.
    std::vector<int> maximoV;
};

class TColunasHV {
public:
    TColunasHV() = delete;

    // The grid of a game as a game change builds it; the maxima are empty.
    static ResultadoColunas grade(const JogoEstatistica& jogo);

    // The grid with the maxima of the draws (0 for a house when there are no draws). The progress
    // steps once per house, horizontal then vertical.
    static ResultadoColunas gerar(
        const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo, Progress* progresso = nullptr);
};

} // namespace vtx
