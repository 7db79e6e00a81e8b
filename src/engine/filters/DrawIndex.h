#pragma once
// The stored draws of a "Base de Resultados" filter, compiled for one comparison. A bet is
// eliminated when some draw's hit count compares true with the value; that is a question about the
// smallest or the largest hit count, answered with an early stop. For "at least t hits" every
// t-subset of every draw sits in a hash set, and a bet with few numbers looks up its own t-subsets
// instead of walking all draws: both ways give the same answer.

#include "engine/filters/BetMask.h"
#include "engine/filters/TFiltroCJResultados.h"

#include <cstdint>
#include <vector>

namespace vtx {

class DrawIndex {
public:
    // `ate`: the upper end of "Entre" (operator 7).
    DrawIndex(const TFiltroCJResultados& resultados, int operador, int valor, int ate = 0);

    bool eliminates(const BetMask& bet) const;

    // For tests and benchmarks: whether the subset table was built.
    bool hasSubsetTable() const { return !m_table.empty(); }

private:
    bool anyAtLeast(const BetMask& bet, int t) const;
    bool subsetLookup(const BetMask& bet) const;
    bool contains(std::uint64_t key) const;
    void insert(std::uint64_t key);
    void buildSubsetTable();

    std::vector<Mask128> m_draws;
    int m_operador;
    int m_valor;
    int m_ate = 0;
    int m_t = -1; // the "at least t" threshold, when the comparison is one
    std::vector<std::uint64_t> m_table; // open addressing, 0 = empty slot
    std::uint64_t m_tableMask = 0;
    std::size_t m_tableCount = 0;
};

} // namespace vtx
