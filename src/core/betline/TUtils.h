#pragma once
// Measures of one bet line (its numbers part) shared by filters and statistics. Every measure
// reads the line's tokens as TCartao::parse does and throws std::invalid_argument on a token that
// is not a decimal integer.

#include "core/betline/TFiltroCasasHV.h"

#include <string>
#include <string_view>
#include <utility>

namespace vtx {

class TUtils {
public:
    TUtils() = delete;

    // Membership count of the line in each V (column) region, in order, joined with "-": "2-0-1-3".
    static std::string vProfile(std::string_view line, const TFiltroCasasHV& regions);
    // The same over the H (row) regions.
    static std::string hProfile(std::string_view line, const TFiltroCasasHV& regions);

    // Longest stretch of the sorted numbers in which each is the previous plus step (99 then 100
    // with "00"); 0 for fewer than three numbers or when no two numbers form a run.
    static int longestRun(std::string_view line, int step);

    // first: count of even numbers ("00", read as 100, is even); second: count of odd numbers.
    static std::pair<int, int> evenOdd(std::string_view line);

    // Numbers divisible by m; 0 when m is 0.
    static int multiples(std::string_view line, int m);

    // Tokens whose mirrored number is also in the line: 12 and 21, 05 and 50, 10 and 01; a
    // palindrome such as 33 counts by itself.
    static int inverted(std::string_view line);

    static int primes(std::string_view line);
    static int fibonacci(std::string_view line);

    // Sum of the numbers, "00" adding 0.
    static int sum(std::string_view line);

    // Numbers on the border of the game's card; 0 for games without a frame set.
    static int frame(std::string_view line, int gameCode);
};

} // namespace vtx
