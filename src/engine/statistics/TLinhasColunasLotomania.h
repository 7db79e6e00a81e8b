#pragma once
// Linhas / Colunas da Lotomania (Não Saem): which of the ten lines and ten columns of the
// Lotomania card received no drawn number, per draw, with the share of draws that missed at least
// one line or column and the largest number missed by one draw.

#include "engine/statistics/SorteioEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

enum class CorLinhaLotomania {
    Grade, // both counts above 0: the grid's own colour
    Verde, // nothing missing
    Laranja, // exactly one of the two counts is 0
};

struct LinhaLotomania {
    int concurso = 0;
    std::string linhas; // "3-7" or "Completo"
    int qtdeLinhas = 0;
    std::string colunas;
    int qtdeColunas = 0;
    bool operator==(const LinhaLotomania&) const = default;

    CorLinhaLotomania cor() const;
};

struct ResultadoLotomania {
    std::vector<LinhaLotomania> linhas; // in the order read
    int porcentagemLinha = 0;
    int porcentagemColuna = 0;
    int maximoLinha = 0;
    int maximoColuna = 0;
    std::string resultado; // the result label's HTML
};

class TLinhasColunasLotomania {
public:
    TLinhasColunasLotomania() = delete;

    // Platform colour values (blue-green-red) of the row colours.
    static constexpr std::uint32_t kVerde = 0x009DFFCE;
    static constexpr std::uint32_t kLaranja = 0x008AB0FF;

    // Line and column of a number token: the column is the units digit; the line the tens digit
    // after "00" became "99" and any other round number became its predecessor ("20" → "19").
    static int linha(int numero); // numero 1..100 ("00" is 100 or 0)
    static int coluna(int numero);

    // One row from a numbers text.
    static LinhaLotomania medir(int concurso, const std::string& dezenas);

    // sorteios in the order the store returned them; inicio, fim: the range boxes, whose size
    // (not the number of draws read) divides the percentages. A range whose first contest is after
    // its last gives percentages of 0.
    static ResultadoLotomania gerar(const std::vector<SorteioEstatistica>& sorteios, int inicio, int fim);

    // Export table "tb_exportacao"; inicio, fim: the range boxes when exporting.
    static TabelaExportacao exportacao(const std::vector<LinhaLotomania>& linhas, int inicio, int fim);
};

} // namespace vtx
