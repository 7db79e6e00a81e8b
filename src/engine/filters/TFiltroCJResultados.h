#pragma once
// The stored draws the "Base de Resultados" and "Repetidas do Concurso Anterior" filters compare
// bets with: each draw's numbers text (two-digit numbers joined with blanks) and its contest
// number. Dupla Sena puts its second draws in Sorteio2; other games leave it empty and the custom
// game has none at all. When the contest numbers are not given (a list handed in by a script),
// the draws count as contests 1, 2, ... in their order.

#include <string>
#include <vector>

namespace vtx {

struct TFiltroCJResultados {
    std::vector<std::string> Sorteio1;
    std::vector<std::string> Sorteio2;
    std::vector<int> Concursos1; // contest of Sorteio1[i]
    std::vector<int> Concursos2; // contest of Sorteio2[i]

    static int Concurso(const std::vector<int>& concursos, std::size_t i)
    {
        return i < concursos.size() ? concursos[i] : static_cast<int>(i) + 1;
    }

    // The draws of the contests from `de` to `ate` (0 leaves that end open).
    TFiltroCJResultados Faixa(int de, int ate) const
    {
        if (de <= 0 && ate <= 0)
            return *this;
        TFiltroCJResultados r;
        auto take = [&](const std::vector<std::string>& s, const std::vector<int>& c,
                        std::vector<std::string>& into, std::vector<int>& numbers) {
            for (std::size_t i = 0; i < s.size(); ++i) {
                const int n = Concurso(c, i);
                if ((de <= 0 || n >= de) && (ate <= 0 || n <= ate)) {
                    into.push_back(s[i]);
                    numbers.push_back(n);
                }
            }
        };
        take(Sorteio1, Concursos1, r.Sorteio1, r.Concursos1);
        take(Sorteio2, Concursos2, r.Sorteio2, r.Concursos2);
        return r;
    }

    // The newest stored contest's numbers (its first draw for Dupla Sena); empty without draws.
    std::string UltimoSorteio() const
    {
        std::size_t best = Sorteio1.size();
        for (std::size_t i = 0; i < Sorteio1.size(); ++i)
            if (best == Sorteio1.size() || Concurso(Concursos1, i) >= Concurso(Concursos1, best))
                best = i;
        return best < Sorteio1.size() ? Sorteio1[best] : std::string();
    }
};

} // namespace vtx
