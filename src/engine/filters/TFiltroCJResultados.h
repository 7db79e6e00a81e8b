#pragma once
// The stored draws a "Base de Resultados" filter compares bets with: each draw's numbers text (two-
// digit numbers joined with blanks). Dupla Sena puts its second draws in Sorteio2; other games
// leave it empty and the custom game has none at all.

#include <string>
#include <vector>

namespace vtx {

struct TFiltroCJResultados {
    std::vector<std::string> Sorteio1;
    std::vector<std::string> Sorteio2;
};

} // namespace vtx
