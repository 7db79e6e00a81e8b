#pragma once
// The simulation report: runs TSimularResultado with the handlers of the simulation page
// (per-draw blocks, summary) and returns the report's text lines.

#include "engine/checking/TDadosPremio.h"
#include "engine/checking/TSimularResultado.h"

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
    // "RESUMO POR CARTELA": what each bet line won over the run ("Cartela 1: 1 quina, 5 quadras"),
    // for lists of up to kMaxResumoCartelas bets.
    bool resumoPorCartela = false;
    // The prizes each stored contest paid, one per draw (for both Dupla Sena draws, the first
    // draw's); empty values every prize with today's estimate.
    std::vector<TPremiosConcurso> premiosPagos;
    std::vector<TPremiosConcurso> premiosPagos2; // the second Dupla Sena draw's
};

inline constexpr int kMaxResumoCartelas = 5000;

class TRelatorioSimulacao {
public:
    TRelatorioSimulacao() = delete;

    // sorteios: one draw per line (numbers " | " special part for Timemania, Dia de Sorte and
    // +Milionária); numeros: the contest of each draw, or empty to count from opcoes.primeiro.
    // `premiacao` is selected for the game here.
    static std::vector<std::string> gerar(std::vector<std::string> cartelas,
        std::vector<std::string> sorteios, std::vector<int> numeros, const TOpcoesSimulacao& opcoes,
        const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);

    // Dupla Sena, both draws of each contest: `sorteios` and `sorteios2` are the first and the second
    // draw of the same contests, each valued with its own prize data. A contest has a prize when
    // either draw has one; each bet costs once per contest.
    static std::vector<std::string> gerarDuplaSena(std::vector<std::string> cartelas,
        std::vector<std::string> sorteios, std::vector<std::string> sorteios2, std::vector<int> numeros,
        const TOpcoesSimulacao& opcoes, const TDadosPremio& dados1, const TDadosPremio& dados2,
        TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);

    // "1 quina, 5 quadras" for one bet's prizes (a +Milionária tier as "1 de 5 pontos + 2 trevos").
    static std::string resumoCartela(int jogo, const TResumoCartela& resumo);
};

} // namespace vtx
