#pragma once
// The ten pattern tabs of the statistics page: one measure per draw of a contest range (sum,
// evens and odds, longest run, inverse numbers, primes, Fibonacci numbers, multiples, the card's
// row and column patterns, numbers repeated from the draw before), the counts per value and the
// smallest / average / largest line. The measures are the filters' own (TUtils), so a statistic
// and a filter never disagree about a line.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/SorteioEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"

#include <string>
#include <vector>

namespace vtx {

enum class MedidaPadrao {
    Soma,
    ParImpar,
    Sequencia,
    Inversos,
    Primos,
    Fibonacci,
    Multiplos,
    LinhaRegional,
    ColunaRegional,
    ResultadoAnterior,
};

// One row of a contest grid.
struct LinhaPadrao {
    int concurso = 0;
    std::string data;
    std::string dezenas;
    int valor = 0; // the measure; Pares/Ímpares: the evens
    int impares = 0; // Pares/Ímpares only
    std::string texto; // Pares/Ímpares: "Par", "Ímpar" or "Empate"; Linha/Coluna: the pattern "3-4-2"
    bool operator==(const LinhaPadrao&) const = default;
};

// One row of a totals grid.
struct TotalPadrao {
    int valor = 0; // the measure's value; Linha/Coluna Regional: the house, from 1
    std::string tipo; // Pares/Ímpares: "Par" or "Ímpar"
    int minimo = 0; // Linha/Coluna Regional only
    int maximo = 0; // Linha/Coluna Regional only
    int total = 0;
    bool operator==(const TotalPadrao&) const = default;
};

struct ResultadoPadrao {
    std::vector<LinhaPadrao> concursos; // newest first
    std::vector<TotalPadrao> totais;
    int minimo = 0; // 0 when there were no draws
    double media = 0; // already rounded, a half to the even neighbour
    int maximo = 0;
    int maioriaPar = 0; // Pares/Ímpares: draws of each majority
    int maioriaImpar = 0;
    int empates = 0;
    // The result label's HTML; empty for Linha and Coluna Regional, which have none.
    std::string resultado;
};

class TPadroesEstatistica {
public:
    TPadroesEstatistica() = delete;

    // sorteios: the draws of the range in any order; they are taken newest first, as the grids
    // show them and as Resultado Anterior reads "the draw before". divisor: Múltiplos X only.
    // inicio, fim: the tab's range, for the result heading. A draw whose numbers text holds a
    // piece that is not a number measures 0 rather than stopping the whole tab.
    static ResultadoPadrao gerar(const std::vector<SorteioEstatistica>& sorteios, const JogoEstatistica& jogo,
        MedidaPadrao medida, int inicio, int fim, int divisor = 2);

    // The measure of one numbers text (Pares/Ímpares: the evens). `anterior` is the previous
    // draw's numbers (Resultado Anterior only).
    static int medir(const std::string& dezenas, const JogoEstatistica& jogo, MedidaPadrao medida,
        int divisor = 2, const std::string& anterior = {});

    // Order box 1 (contest grid): item 0 "Concurso", then the measure columns; always descending.
    static void ordenarConcursos(std::vector<LinhaPadrao>& linhas, MedidaPadrao medida, int item);
    // Order box 2 (totals grid): item 0 the value column ascending (descending for Soma), item 1
    // "Total" descending.
    static void ordenarTotais(std::vector<TotalPadrao>& linhas, MedidaPadrao medida, int item);

    // The texts of the two order boxes; for Múltiplos X they follow the divisor.
    static std::vector<std::string> itensOrdem1(MedidaPadrao medida, int divisor = 2);
    static std::vector<std::string> itensOrdem2(MedidaPadrao medida, int divisor = 2);
    // Múltiplos X column headers after a divisor change: "Qtde Mult. 5" and "GP Mult. 5".
    static std::string cabecalhoMultiplos(int divisor);
    static std::string cabecalhoGrupoMultiplos(int divisor);

    // The column headers of the contest grid ("Concurso", "Data", " Dezenas", the measure columns)
    // and of the totals grid (ending with "Total "). Múltiplos X: divisor 0 gives the headers the
    // tab starts with (" Qtde Mult. X", " GP Mult. X"), any other the texts of a divisor change.
    static std::vector<std::string> colunasConcursos(MedidaPadrao medida, int divisor = 0);
    static std::vector<std::string> colunasTotais(MedidaPadrao medida, int divisor = 0);

    // The result label before the first run.
    static constexpr const char* kResultadoInicial = "<font size=\"18\"><b>Resultado</b></font>";

    // Export 1 (contest grid) and export 2 (totals grid), rows in the grids' current order.
    static TabelaExportacao exportacaoConcursos(const std::vector<LinhaPadrao>& linhas, MedidaPadrao medida,
        const std::string& nomeJogo, int inicio, int fim, int divisor = 2);
    static TabelaExportacao exportacaoTotais(const std::vector<TotalPadrao>& linhas, MedidaPadrao medida,
        const std::string& nomeJogo, int inicio, int fim, int divisor = 2);
};

} // namespace vtx
