#pragma once
// One configured filter as the page, the list text, the filter-list file and the workspace exchange
// it.

#include <cstdint>
#include <string>

namespace vtx {

// The first colour of the block palette, in the platform's blue-green-red order ($00A8FFD3).
inline constexpr std::uint32_t kCorFiltroPadrao = 0x00A8FFD3;

// The platform's "no colour" value: the list dialog's colour before a palette box is clicked.
inline constexpr std::uint32_t kSemCor = 0x1FFFFFFF;

// The modes of "Conjunto de Dezenas", kept in its operator field: older lists hold 0 there.
inline constexpr int kConjuntoTodas = 0;
inline constexpr int kConjuntoAoMenos = 8;
inline constexpr int kConjuntoNenhuma = 9;

struct TFiltroInfo {
    std::uint8_t Filtro = 0; // catalogue number 0..16
    // Comparison code 1..7 (1..5 as listed, 6 "Diferente", 7 "Entre"); 0 for the pattern kinds. For
    // "Conjunto de Dezenas": 0 every number, 8 at least Item of them, 9 none of them.
    std::uint8_t Operador = 1;
    std::uint8_t Ativo = 1;
    std::uint32_t Cor = kCorFiltroPadrao; // 32-bit colour, blue-green-red
    // Layouts 0 and 2: the integer value in decimal ("" reads as 0). Layout 1: the numbers text of
    // "Conjunto de Dezenas" or the pattern ("2-1-0-3") as typed.
    std::string Valor;
    // Divisor of "Múltiplos X", final digit of "Dezenas Finais", upper end of "Entre", the k of
    // "at least k" of "Conjunto de Dezenas"; 0 otherwise.
    int Item = 0;
    // "Base de Resultados" compares only the contests from ConcursoDe to ConcursoAte; 0 leaves that
    // end open (the first stored contest, the newest one). Written to the list text only when set,
    // so lists without a range stay in the six-field form older versions read.
    int ConcursoDe = 0;
    int ConcursoAte = 0;

    bool operator==(const TFiltroInfo&) const = default;
};

} // namespace vtx
