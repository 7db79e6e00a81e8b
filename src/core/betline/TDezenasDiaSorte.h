#pragma once
// A bet line split at " | ": the numbers part and the Dia de Sorte month ("Mês de Sorte").

#include <string>

namespace vtx {

struct TDezenasDiaSorte {
    std::string dezenas;
    std::string mes;
};

} // namespace vtx
