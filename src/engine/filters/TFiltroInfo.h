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

struct TFiltroInfo {
    std::uint8_t Filtro = 0; // catalogue number 0..16
    std::uint8_t Operador = 1; // comparison code 1..5; 0 for the numbers-text and pattern kinds
    std::uint8_t Ativo = 1;
    std::uint32_t Cor = kCorFiltroPadrao; // 32-bit colour, blue-green-red
    // Layouts 0 and 2: the integer value in decimal ("" reads as 0). Layout 1: the numbers text of
    // "Conjunto de Dezenas" or the pattern ("2-1-0-3") as typed.
    std::string Valor;
    int Item = 0; // divisor of "Múltiplos X"; 0 for every other kind

    bool operator==(const TFiltroInfo&) const = default;
};

} // namespace vtx
