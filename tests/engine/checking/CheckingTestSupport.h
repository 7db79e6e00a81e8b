#pragma once
// Shared by the checking and simulation tests: the installed custom prize file and report lines
// joined for readable comparisons.

#include "engine/checking/TPremiacaoCustomizada.h"
#include "support/TestEnv.h"

#include <string>
#include <vector>

namespace vtxtest {

inline vtx::TPremiacaoCustomizada installedPrizes()
{
    return vtx::TPremiacaoCustomizada(sourceDir() / "data" / "config" / "param_premiacao.dat");
}

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

} // namespace vtxtest
