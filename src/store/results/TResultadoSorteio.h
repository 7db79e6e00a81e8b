#pragma once

#include "store/results/TInfoSorteio.h"

#include <vector>

namespace vtx
{

using TResultadoSorteio = std::vector<TInfoSorteio>;

} // namespace vtx
