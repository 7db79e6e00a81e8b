#pragma once
// A bet line split at " | ": the numbers part and the Timemania club ("Time do Coração").

#include <string>

namespace vtx {

struct TDezenasTimeMania {
    std::string dezenas;
    std::string time;
};

} // namespace vtx
