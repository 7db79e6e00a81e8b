#pragma once
// Dezenas quentes e frias: how often each number came out in the last 10, 20, 50 and 100 draws of
// the range, against the count a number is expected to have by chance in as many draws
// (draws × numbers per draw ÷ numbers of the game). Hot numbers are the most drawn of a window,
// cold ones the least drawn.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <array>
#include <string>
#include <vector>

namespace vtx {

struct QuenteFria {
    int dezena = 0;
    std::array<int, 4> qtde {}; // count in each window
    bool operator==(const QuenteFria&) const = default;
};

struct ResultadoQuentesFrias {
    std::array<int, 4> sorteios {}; // draws in each window (fewer when the range is shorter)
    std::array<double, 4> esperado {}; // expected count of a number in each window
    std::vector<QuenteFria> dezenas; // every number of the game, ascending
};

class TQuentesFrias {
public:
    TQuentesFrias() = delete;

    static constexpr std::array<int, 4> kJanelas { 10, 20, 50, 100 };
    // How many hot and cold numbers the summary names.
    static constexpr int kDestaques = 10;

    // Draws oldest first; the windows are the newest draws. Each draw counts with its first
    // "prem_fim" numbers.
    static ResultadoQuentesFrias gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo);

    // The `quantos` most drawn numbers of window j (equal counts: the lower number first), or the
    // least drawn when `quentes` is false (equal counts: the lower number first).
    static std::vector<int> destaques(const ResultadoQuentesFrias& r, int janela, bool quentes, int quantos = kDestaques);

    // "Últimos 10" and, below, the expected count: "esperado 1,5".
    static std::string cabecalho(const ResultadoQuentesFrias& r, int janela);
    // "1,50" with a decimal comma.
    static std::string decimal(double v, int casas = 2);

    // dezena, then qtde_10, qtde_20, qtde_50, qtde_100.
    static TabelaExportacao exportacao(
        const ResultadoQuentesFrias& r, const std::string& nomeJogo, int inicio, int fim);
};

} // namespace vtx
