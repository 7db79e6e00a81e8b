#pragma once
// What a check found: the prized entries and the prize counts per tier.

#include "core/betline/TRateio.h"
#include "engine/checking/TCartelasPremiadas.h"

namespace vtx {

struct TRelatorioPremiacoes {
    TCartelasPremiadas premiadas;
    TTabelaGanhadores contagens {};
};

} // namespace vtx
