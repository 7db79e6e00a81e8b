#pragma once
// The seventeen filter tests on the numbers part of one bet line. Each answers true when the filter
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

    // measure <op> value for the comparison codes 1..5; any other code never holds.
    // Operators 1 "Igual", 2 "Menor que", 3 "Menor igual", 4 "Maior que", 5 "Maior igual",
    // 6 "Diferente" and 7 "Entre" (from valor to ate, both included).
    static bool Comparar(int medida, int operador, int valor, int ate = 0);

    static bool ConjuntoDezenas(std::string_view linha, const TFiltroConfig& c); // 0
    static bool SomaDezenas(std::string_view linha, const TFiltroConfig& c); // 1
    static bool DezenasSequenciais(std::string_view linha, const TFiltroConfig& c); // 2
    static bool DezenasPares(std::string_view linha, const TFiltroConfig& c); // 3
    static bool DezenasImpares(std::string_view linha, const TFiltroConfig& c); // 4
    static bool CasaHorizontal(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 5
    static bool CasaVertical(
        std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas); // 6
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

    // The test of catalogue number `filtro`; false for numbers outside 0..16.
    static bool Testar(int filtro, std::string_view linha, const TFiltroConfig& c,
        const TFiltroCasasHV& casas, int jogo, const TFiltroCJResultados& resultados);

    // The largest membership count of the line over the houses; 0 when there are none.
    static int MaiorCasa(std::string_view linha, const TCasas& casas);
};

} // namespace vtx
