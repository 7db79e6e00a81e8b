#pragma once
// The simulation report: runs TSimularResultado with the handlers of the simulation page
// (per-draw blocks, summary) and returns the report's text lines.

#include "engine/checking/TDadosPremio.h"

#include <string>
#include <vector>

namespace vtx {

class Progress;
class TPremiacaoCustomizada;

struct TOpcoesSimulacao {
    int jogo = 0;
    int sorteio = 1; // Dupla Sena draw
    std::string textoJogo;
    std::string data; // "dd/mm/yyyy"
    int modo = 5; // 1 "Igual (=)" or 5 "Maior igual (=>)"
    int alvo = 0;
    int primeiro = 0; // number of the first draw; 0 numbers them from 1
    int threads = 0; // 0: every core
};

class TRelatorioSimulacao {
public:
    TRelatorioSimulacao() = delete;

    // sorteios: one draw per line (numbers " | " special part for Timemania, Dia de Sorte and
    // +Milionária); numeros: the contest of each draw, or empty to count from opcoes.primeiro.
    // `premiacao` is selected for the game here.
    static std::vector<std::string> gerar(std::vector<std::string> cartelas,
        std::vector<std::string> sorteios, std::vector<int> numeros, const TOpcoesSimulacao& opcoes,
        const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);
};

} // namespace vtx
