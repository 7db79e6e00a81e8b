#pragma once
// Tabuada das Combinações: "X x k = C(X, k)" for k from 1 to X − 1, the count written in whole
// digits with "." between thousands ("60 x 6 = 50.063.860"). Counts are exact at any size.

#include "engine/generation/GenResult.h"

#include <cstdint>
#include <string>

namespace vtx {

class Progress;

class Tabuada {
public:
    Tabuada() = delete;

    // C(n, k) exactly, as digits grouped by "." ("###,###,##" with the Brazilian separator).
    static std::string binomialText(std::int64_t n, std::int64_t k);

    // "Geração (X)". Refusal: X = 0 gives "Valor Não Definido" / "Defina um valor inicial para a
    // Tabuada de Combinações". X of 1 or below writes nothing.
    static GenResult one(std::int64_t x, Progress& progress);

    // "Geração (X) à (Y)": the tables of X to Y, each followed by an empty line. Refusals:
    // "O valor final é menor que o inicial" (Y < X), "Defina um valor inicial…" (Y = X).
    static GenResult range(std::int64_t x, std::int64_t y, Progress& progress);
};

} // namespace vtx
