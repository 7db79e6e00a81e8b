#pragma once
// One stored draw as the statistics take it: plain data, so that the engine needs no store. The
// page and the command line fill it from the results base.

#include <string>

namespace vtx {

struct SorteioEstatistica {
    int concurso = 0;
    std::string data; // "dd/mm/yyyy"
    std::string dezenas; // two-digit tokens joined by blanks, in stored order
    std::string extra; // team, month or clovers; empty for the other games
};

} // namespace vtx
