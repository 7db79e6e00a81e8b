#pragma once
// Simulated draws: random picks from a pool of numbers typed by the user.

#include "core/random/Random.h"

#include <string>
#include <vector>

namespace vtx {

// `quantidade` draws of `dezenas` numbers of the pool, each in ascending order. +Milionária: the
// pool is "numbers | trevos" and each draw takes 6 numbers and 2 trevos ("01 .. 06 | 2 5"). Dia de
// Sorte and Timemania: the draw is followed by " | " and the month or team of `listaTimeMes` at
// `escolhido` in upper case (0, "Aleatório": a new random entry for every draw); nothing is added
// when the list is empty. Throws std::out_of_range when the pool has too few numbers.
std::vector<std::string> sorteiosSimulados(int jogo, const std::string& pool, int dezenas, int quantidade,
    Random& rng, const std::vector<std::string>& listaTimeMes = {}, int escolhido = 0);

} // namespace vtx
