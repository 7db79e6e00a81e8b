#pragma once
// Grupos de Dezenas: how often each group of k numbers was drawn together in the range.
//
// Each draw gives every group of k of its first "prem_fim" numbers. The groups are counted in
// memory: in a table indexed by the group's rank among all k-groups of the card when that table
// is small enough, else in a hash table keyed by the group's bit set. The list keeps the most
// frequent groups, equal counts by group text descending, exactly as counting and sorting every
// written group would give.

#include "engine/statistics/TSorteiosEstatistica.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

class Progress;

struct LinhaGrupo {
    int qtde = 0;
    std::string grupo; // "03 17 44 ": each number with two digits followed by a blank

    // "0012;03 17 44 ".
    std::string texto() const;
    bool operator==(const LinhaGrupo&) const = default;
};

struct ResultadoGrupos {
    // At most `limite` rows: most frequent first, equal counts by group text descending.
    std::vector<LinhaGrupo> linhas;
    std::int64_t distintos = 0; // distinct groups counted
    std::int64_t grupos = 0; // groups counted, one per group of every draw read
    int sorteiosLidos = 0; // draws whose groups were counted (all of them unless stopped)
    bool cancelado = false; // the stop was asked for; the rows hold the draws read so far
    // The distinct groups outgrew what is held in memory (kMaxDistintos); the rows hold the draws
    // read up to then, as after a stop.
    bool incompleto = false;
};

class TGruposDezenas {
public:
    TGruposDezenas() = delete;

    // Bound on the distinct groups of the hash table (the rank table has its own size bound).
    static constexpr std::int64_t kMaxDistintos = 6'000'000;

    // The limits of the "Limite Resultados Grupos" radio group.
    static constexpr std::array<int, 4> kLimites { 500, 1000, 1500, 2000 };

    // Pie slice colours of the first five rows (0xRRGGBB): red, yellow, green, blue, purple.
    static constexpr std::array<std::uint32_t, 5> kCoresFatias { 0xFF0000, 0xFFFF00, 0x008000, 0x0000FF,
        0x800080 };

    // k: numbers per group (`est_dz_grupos`); a k of 0 or below, or above the numbers of every
    // draw, gives no groups. limite: rows kept (500, 1000, 1500 or 2000). The progress steps once
    // per draw and its stop ends the walk between draws; its cancel flag is cleared at the start.
    static ResultadoGrupos gerar(
        const TSorteiosEstatistica& sorteios, int k, int limite, Progress* progresso = nullptr);

    // The pie chart's slices: the first five rows (fewer when there are fewer).
    static std::vector<LinhaGrupo> fatias(const ResultadoGrupos& resultado);
};

} // namespace vtx
