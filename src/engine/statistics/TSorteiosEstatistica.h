#pragma once
// The draws of a contest range read once into bit sets (bit n for the token n, "00" being bit 0),
// oldest contest first. Every statistic then counts with bit operations instead of searching
// texts; for two-digit tokens separated by blanks both give the same answers.

#include "engine/filters/BetMask.h"
#include "engine/statistics/SorteioEstatistica.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vtx {

class TSorteiosEstatistica {
public:
    TSorteiosEstatistica() = default;
    // premFim: how many leading numbers of a draw frequency and groups read (0 or less: all).
    // The draws may come in any order; they are kept by contest, ascending.
    TSorteiosEstatistica(const std::vector<SorteioEstatistica>& sorteios, int premFim);

    std::size_t size() const { return m_todas.size(); }
    bool empty() const { return m_todas.empty(); }
    // Oldest and newest contest; 0 when there are none.
    int primeiroConcurso() const { return m_concursos.empty() ? 0 : m_concursos.front(); }
    int ultimoConcurso() const { return m_concursos.empty() ? 0 : m_concursos.back(); }
    int concurso(std::size_t i) const { return m_concursos[i]; }

    // Every number of draw i (i = 0 is the oldest).
    const Mask128& todas(std::size_t i) const { return m_todas[i]; }
    // Its first premFim numbers.
    const Mask128& primeiras(std::size_t i) const { return m_primeiras[i]; }

    // The numbers of a text: pieces separated by blanks or commas that are numbers 0..99; the
    // first `limite` of them when limite > 0. Other pieces are skipped.
    static Mask128 mascara(std::string_view texto, int limite = 0);

private:
    std::vector<int> m_concursos;
    std::vector<Mask128> m_todas;
    std::vector<Mask128> m_primeiras;
};

} // namespace vtx
