#pragma once
// Rules shared by checking and simulation: the search modes, the +Milionária qualification and
// tier codes, and the address shown in the report headers.

#include <optional>
#include <string_view>

namespace vtx::checking {

inline constexpr std::string_view kSite = "www.vantrix.com.br";

// Search modes as the pages number them.
inline constexpr int kIgual = 1; // "Igual (=)"
inline constexpr int kMenor = 2; // "Menor que (<)"
inline constexpr int kMaior = 3; // "Maior que (>)"
inline constexpr int kMenorIgual = 4; // "Menor igual (=<)"
inline constexpr int kMaiorIgual = 5; // "Maior igual (=>)"

// Whether hits h pass the mode against target t; unknown modes pass nothing.
constexpr bool passaModo(int modo, int h, int t)
{
    switch (modo) {
    case kIgual:
        return h == t;
    case kMenor:
        return h < t;
    case kMaior:
        return h > t;
    case kMenorIgual:
        return h <= t;
    case kMaiorIgual:
        return h >= t;
    default:
        return false;
    }
}

// A +Milionária line is a prize with 4 numbers or more, or 1 to 3 numbers and a trevo.
constexpr bool qualificaMilionaria(int pontos, int trevos)
{
    return pontos >= 4 || (pontos >= 1 && trevos >= 1);
}

// Numbers hit x 10 + trevos hit, no trevo counting as one.
constexpr int codigoFaixa(int pontos, int trevos)
{
    return pontos * 10 + (trevos == 0 ? 1 : trevos);
}

// "=", "<", "<=" or "=<", ">", ">=" or "=>" and the page texts ("Igual (=)", ...); nullopt else.
std::optional<int> modoDeTexto(std::string_view texto);

} // namespace vtx::checking
