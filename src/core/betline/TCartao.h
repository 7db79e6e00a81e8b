#pragma once
// Reading bet lines: tokens to numbers, and how many of a line's tokens belong to a set text.

#include "core/betline/TListaNumeros.h"

#include <cstdint>
#include <string_view>

namespace vtx {

class TCartao {
public:
    TCartao() = delete;

    // Splits at blanks (runs of blanks give no token) and reads every token as a decimal integer;
    // 0 becomes 100, so Lotomania's "00" orders after "99".
    // Throws std::invalid_argument naming the first token that is not a decimal integer.
    static TListaNumeros parse(std::string_view line);

    // One token of a line, with the same rules and error as parse().
    static std::int32_t parseToken(std::string_view token);

    static void sort(TListaNumeros& numbers);

    // (length + 1) / 3: the count of a line in normal form, three characters per number.
    static int countNumbers(std::string_view line);

    // How many of the line's blank-separated tokens occur in the set text. A token counts wherever
    // it occurs inside the text, which is exact membership for two-digit tokens and a
    // blank-separated set text of any length.
    static int membershipCount(std::string_view line, std::string_view setText);
};

} // namespace vtx
