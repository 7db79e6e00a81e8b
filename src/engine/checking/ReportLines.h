#pragma once
// The lines the check report and the simulation report write alike: zero-padded counts and the
// +Milionária prize lines per number-and-trevo tier.

#include "core/betline/TRateio.h"
#include "engine/checking/TTrevoPremiados.h"

#include <string>
#include <vector>

namespace vtx::report {

// "07", "00000012".
std::string z2(long long v);
std::string z8(long long v);

// One line per tier of `trevos` ("   00000001 Cartelas com 04 Pontos com 2 Trevos => R$ ..."),
// valued with `tabela`; each value is also added to `trevos` for its total.
void appendTrevoLines(std::vector<std::string>& out, TTrevoPremiados& trevos, const TTabelaPremios& tabela);

} // namespace vtx::report
