#pragma once
// Fixed set texts used by statistics and filters: the primes, the Fibonacci numbers and the
// border ("moldura") of each game's betting card. Membership is tested with
// TCartao::membershipCount, so they stay plain texts.

#include <string_view>

namespace vtx {

inline constexpr std::string_view kPrimos
    = "02 03 05 07 11 13 17 19 23 29 31 37 41 43 47 53 59 61 67 71 73 79 83 89 97";
inline constexpr std::string_view kFibonacci = "01 02 03 05 08 13 21 34 55 89";

// The numbers on the first and last row and column of the game's card, by game code; empty for
// games without one (+Milionária, Personalizado) and unknown codes.
std::string_view frameSet(int gameCode);

} // namespace vtx
