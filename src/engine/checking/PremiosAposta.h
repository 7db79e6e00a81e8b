#pragma once
// What one bet line is worth against one draw beyond its plain hit count: the simple bets a
// +Milionária multiple bet holds, sorted into tiers, and the price of any line.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace vtx::checking {

// `quantidade` simple bets with `pontos` numbers and `trevos` trevos of the draw.
struct PremioSimples {
    int pontos = 0;
    int trevos = 0;
    std::int64_t quantidade = 0;
    bool operator==(const PremioSimples&) const = default;
};

// The prized simple bets of a +Milionária bet of `dezenas` numbers and `trevos` trevos holding
// `pontos` drawn numbers and `pontosTrevo` drawn trevos: C(h,a)·C(n−h,6−a) · C(r,b)·C(t−r,2−b) bets
// with a numbers and b trevos, for every (a, b) that is a tier. The trevos are shared by all the
// simple bets, so each simple bet takes 2 of the bet's trevos and hits those of them that were
// drawn. A simple bet (6 + 2), or a shape the game does not offer, is its own single simple bet.
// Ordered by numbers then trevos, highest first.
std::vector<PremioSimples> premiosMilionaria(int dezenas, int trevos, int pontos, int pontosTrevo);

// The price of a line of `numeros` numbers: the settings' price of that count, or for a
// +Milionária multiple bet the simple-bet price times the simple bets it holds.
double precoLinha(int jogo, const std::map<int, double>& precos, int numeros, int trevos);

// The price of a bet line as written ("01 02 03 04 05 06 07 | 1 2 3"): its numbers before the "|",
// for +Milionária its trevos after it (two when none are written); a blank line costs nothing.
double precoTexto(int jogo, const std::map<int, double>& precos, std::string_view linha);

} // namespace vtx::checking
