#pragma once
// A bet line split at " | ": the numbers part and the +Milionária trevos, single digits separated by blanks.

#include <string>

namespace vtx {

struct TDezenasMilionaria {
    std::string dezenas;
    std::string trevos;
};

} // namespace vtx
