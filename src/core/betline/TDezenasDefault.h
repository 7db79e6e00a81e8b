#pragma once
// A bet line split at " | ": the numbers part and the special part of any game.

#include <string>

namespace vtx {

struct TDezenasDefault {
    std::string dezenas;
    std::string especial;
};

} // namespace vtx
