#pragma once
// Frequência: how often each number of the card was drawn in the range.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <array>
#include <vector>

namespace vtx {

class Progress;

struct ResultadoFrequencia {
    // One row per number from "inicio" to "fim", in "Quantidade" order (most drawn first, equal
    // counts by number descending), as the list shows it after generation.
    std::vector<LinhaDezena> linhas;
    // The chart's bars in order: label = number, value = count. "dezenas que mais saem": the
    // highest counts first, equal counts by the higher number; "dezenas que menos saem": the
    // lowest counts first, equal counts by the lower number.
    std::vector<LinhaDezena> barras;
};

class TFrequenciaDezenas {
public:
    TFrequenciaDezenas() = delete;

    // Counter of every number 0..99 over the first "prem_fim" numbers of each draw.
    static std::array<int, 100> contar(const TSorteiosEstatistica& sorteios, Progress* progresso = nullptr);

    // qtdeBarras: `estatistica_qtde`; maisSaem: "dezenas que mais saem" (else "menos").
    static ResultadoFrequencia gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo,
        int qtdeBarras, bool maisSaem, Progress* progresso = nullptr);
};

} // namespace vtx
