#pragma once
// Atrasos: for each number of the card, how many of the range's draws have passed since it was
// last drawn ("atraso"), with the longest and the average wait over the range.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <vector>

namespace vtx {

class Progress;

struct AtrasoDezena {
    int dezena = 0;
    // Draws of the range newer than the newest draw holding the number: 0 when the newest draw
    // holds it, the number of draws of the range when none does.
    int atual = 0;
    // The longest run of consecutive draws of the range without the number, the current run and
    // the run before its first draw in the range included.
    int maior = 0;
    // The mean of the runs without the number that ended with a draw of it (the first counted
    // from the start of the range); 0 when it was never drawn.
    double media = 0.0;
    int vezes = 0; // draws of the range that hold the number
};

struct ResultadoAtraso {
    // One row per number from "inicio" to "fim" (value = current delay), in "Atraso" order:
    // longest delay first, equal delays by number descending.
    std::vector<LinhaDezena> linhas;
    // The chart's bars: the first `est_dz_atraso` rows of the list.
    std::vector<LinhaDezena> barras;
    // Every number from "inicio" to "fim", ascending.
    std::vector<AtrasoDezena> detalhes;
};

class TAtrasoDezenas {
public:
    TAtrasoDezenas() = delete;

    static ResultadoAtraso gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo,
        int qtdeBarras, Progress* progresso = nullptr);
};

} // namespace vtx
