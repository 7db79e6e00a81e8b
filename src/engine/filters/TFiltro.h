#pragma once
// The filter tests on the numbers part of one bet line. Each answers true when the filter
// eliminates the bet. These follow the text rules literally (membership counts found in set texts)
// and are the reference the compiled evaluator is checked against. Tokens that are not decimal
// integers throw std::invalid_argument.

#include "core/betline/TFiltroCasasHV.h"
#include "engine/filters/TFiltroCJResultados.h"
#include "engine/filters/TFiltroConfig.h"

#include <string>
#include <string_view>

namespace vtx {

class TFiltro {
public:
    TFiltro() = delete;

    // measure <op> value; any other code never holds.
    // Operators 1 "Igual", 2 "Menor que", 3 "Menor igual", 4 "Maior que", 5 "Maior igual",
    // 6 "Diferente" and 7 "Entre" (from valor to ate, both included).
    static bool Comparar(int medida, int operador, int valor, int ate = 0);

    // Operator 0: every number of the value is in the bet (an empty value eliminates every bet);
    // 8: at least Item of them are; 9: none of them is.
    static bool ConjuntoDezenas(std::string_view linha, const TFiltroConfig& c); // 0
    static bool SomaDezenas(std::string_view linha, const TFiltroConfig& c); // 1
    static bool DezenasSequenciais(std::string_view linha, const TFiltroConfig& c); // 2
    static bool DezenasPares(std::string_view linha, const TFiltroConfig& c); // 3
    static bool DezenasImpares(std::string_view linha, const TFiltroConfig& c); // 4
    static bool CasaHorizontal(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 5
    static bool CasaVertical(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 6
    // Only the draws of the contests from ConcursoDe to ConcursoAte (0: open end) are compared.
    static bool BaseResultados(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCJResultados& r); // 7
    static bool NumerosPrimos(std::string_view linha, const TFiltroConfig& c); // 8
    static bool SequenciaFibonacci(std::string_view linha, const TFiltroConfig& c); // 9
    static bool NumerosInversos(std::string_view linha, const TFiltroConfig& c); // 10
    static bool MultiplosX(std::string_view linha, const TFiltroConfig& c); // 11
    static bool LinhaRegional(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 12
    static bool ColunaRegional(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 13
    static bool Moldura(std::string_view linha, const TFiltroConfig& c, int jogo); // 14
    static bool LinhaRegionalInvertida(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 15
    static bool ColunaRegionalInvertida(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 16
    // The bet's numbers found in the newest stored contest (the first draw of Dupla Sena).
    static bool RepetidasAnterior(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCJResultados& r); // 17
    // The bet's numbers whose last digit is Item ("00", the hundredth number, ends in 0).
    static bool DezenasFinais(std::string_view linha, const TFiltroConfig& c); // 18
    // The card's lines (columns) that hold none of the bet's numbers.
    static bool LinhasVazias(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 19
    static bool ColunasVazias(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 20

    // The test of catalogue number `filtro`; false for numbers outside the catalogue.
    static bool Testar(int filtro, std::string_view linha, const TFiltroConfig& c,
        const TFiltroCasasHV& casas, int jogo, const TFiltroCJResultados& resultados);

    // The largest membership count of the line over the houses; 0 when there are none.
    static int MaiorCasa(std::string_view linha, const TCasas& casas);
    // The houses that hold none of the line's numbers.
    static int CasasVazias(std::string_view linha, const TCasas& casas);
};

} // namespace vtx
