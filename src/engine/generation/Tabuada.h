#pragma once
// Tabuada das Combinações: "X x k = C(X, k)" for k from 1 to X − 1, the count written in whole
// digits with "." between thousands ("60 x 6 = 50.063.860"). Counts are exact at any size.

#include "engine/generation/GenResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vtx {

class Progress;

class Tabuada {
public:
    Tabuada() = delete;

    // C(n, k) exactly, as digits grouped by "." ("###,###,##" with the Brazilian separator).
    static std::string binomialText(std::int64_t n, std::int64_t k);

    // "Geração (X)". Refusal: X = 0 gives "Valor Não Definido" / "Defina um valor inicial para a
    // Tabuada de Combinações". X of 1 or below writes nothing.
    // With a sink the lines go to it (a file) instead of `lines`: a table of X = 99999 is about
    // 2 GB of text.
    using LineSink = std::function<void(std::string_view line)>;

    static GenResult one(std::int64_t x, Progress& progress, const LineSink& sink = {});

    // "Geração (X) à (Y)": the tables of X to Y, each followed by an empty line. Refusals:
    // "O valor final é menor que o inicial" (Y < X), "Defina um valor inicial…" (Y = X).
    static GenResult range(std::int64_t x, std::int64_t y, Progress& progress, const LineSink& sink = {});

    // About how many bytes of text the tables of x to y make (y = x: one table), within a few
    // percent and without computing them, so a page can decide where they go before it starts.
    static long double textBytes(std::int64_t x, std::int64_t y);
};

} // namespace vtx
