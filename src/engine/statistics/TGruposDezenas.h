#pragma once
// Grupos de Dezenas: how often each group of k numbers was drawn together in the range.
//
// Each draw gives every group of k of its first "prem_fim" numbers. Every group is turned into a
// number (its rank among the k-groups of the card, so that ranks sort as the group texts do) and
// the ranks are counted by sorting: they are dealt into buckets of consecutive ranks, each bucket
// sorted on its own and its equal ranks counted. When all ranks do not fit the memory budget the
// buckets are spilled to files in a temporary folder and read back one at a time, so every group
// size is counted exactly in bounded memory (Lotomania groups of 10 are half a billion groups).
// The list keeps the most frequent groups, equal counts by group text descending, exactly as
// writing every group as text, sorting the file and counting equal lines would give.

#include "engine/statistics/TSorteiosEstatistica.h"

#include <array>
#include <cstdint>
#include <filesystem>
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
    bool gravouDisco = false; // the groups outgrew the memory budget and went through files
};

// How the counting may use memory and disk; the defaults keep a run under about 300 MB of its own (the
// bucket files pass through the system's file cache).
struct OpcoesGrupos {
    // Group ranks held in memory at once (8 or 16 bytes each); above it, buckets go to files.
    std::int64_t memoriaChaves = 16'000'000;
    // Ranks per bucket: a bucket is sorted in memory with a second buffer of the same size.
    std::int64_t chavesPorBalde = 4'000'000;
    // Where the bucket files go; empty: the system's temporary folder.
    std::filesystem::path pasta;
};

class TGruposDezenas {
public:
    TGruposDezenas() = delete;

    // The limits of the "Limite Resultados Grupos" radio group.
    static constexpr std::array<int, 4> kLimites { 500, 1000, 1500, 2000 };

    // Pie slice colours of the first five rows (0xRRGGBB): red, yellow, green, blue, purple.
    static constexpr std::array<std::uint32_t, 5> kCoresFatias { 0xFF0000, 0xFFFF00, 0x008000, 0x0000FF,
        0x800080 };

    // k: numbers per group (`est_dz_grupos`); a k of 0 or below, or above the numbers of every
    // draw, gives no groups. limite: rows kept (500, 1000, 1500 or 2000). The progress steps once
    // per draw while the groups are made (then up to twice the draws while they are counted) and
    // its stop ends the walk between draws; its cancel flag is cleared at the start. Throws
    // std::runtime_error when a bucket file cannot be written or read.
    static ResultadoGrupos gerar(const TSorteiosEstatistica& sorteios, int k, int limite,
        Progress* progresso = nullptr, const OpcoesGrupos& opcoes = {});

    // Groups of k that the largest draw of the range holds; 0 when k is out of range. The page
    // warns before a run that gives none.
    static std::int64_t gruposPorSorteio(const TSorteiosEstatistica& sorteios, int k);

    // The pie chart's slices: the first five rows (fewer when there are fewer).
    static std::vector<LinhaGrupo> fatias(const ResultadoGrupos& resultado);
};

} // namespace vtx
