#pragma once

#include <string>

namespace vtx
{

// One stored draw as the readers hand it out. An entry of a contest range without a stored row
// keeps concurso 0 and empty texts.
struct TInfoSorteio {
    int concurso = 0;
    std::string dezenas; // two-digit tokens joined by blanks
    std::string data; // "dd/mm/yyyy"
    std::string extra; // the team, the month or the clovers; empty for the other games
};

} // namespace vtx
