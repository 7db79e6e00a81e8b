#pragma once
// The lines the check report and the simulation report write alike: zero-padded counts and the
// +Milionária prize lines per number-and-trevo tier.

#include "core/betline/TRateio.h"
#include "engine/checking/TTrevoPremiados.h"

#include <array>
#include <string>
#include <vector>

namespace vtx::report {

// "07", "00000012".
std::string z2(long long v);
std::string z8(long long v);

// "1 Trevo", "0 Trevos", "2 Trevos".
std::string trevos(int n);

// One line per tier of `trevos` ("   00000001 Cartelas com 04 Pontos com 2 Trevos => R$ ..."),
// valued with `tabela`; each value is also added to `trevos` for its total.
void appendTrevoLines(std::vector<std::string>& out, TTrevoPremiados& trevos, const TTabelaPremios& tabela);
// The same with the money of each tier given whole (prizes paid contest by contest).
void appendTrevoLinesValores(
    std::vector<std::string>& out, TTrevoPremiados& trevos, const std::array<long double, 100>& valores);

} // namespace vtx::report
