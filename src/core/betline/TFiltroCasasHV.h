#pragma once
// The card's regions ("casas") of a game: one set text per row (horizontal) and per column
// (vertical) of the betting card, as the game's settings give them.

#include <string>
#include <vector>

namespace vtx {

using TCasas = std::vector<std::string>;

struct TFiltroCasasHV {
    TCasas CasasH;
    TCasas CasasV;
};

} // namespace vtx
