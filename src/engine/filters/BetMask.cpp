/*
 * Builds a text's number mask by searching for each two-digit token, with 100 searched as "00",
 * the same reading as BetMask::parse.
 */
#include "engine/filters/BetMask.h"

namespace vtx {

Mask128 BetMask::maskOfText(std::string_view setText)
{
    Mask128 m;
    char token[2];
    for (int n = 1; n <= 100; ++n) {
        const int v = n == 100 ? 0 : n;
        token[0] = static_cast<char>('0' + v / 10);
        token[1] = static_cast<char>('0' + v % 10);
        if (setText.find(std::string_view(token, 2)) != std::string_view::npos)
            m.set(n);
    }
    return m;
}

} // namespace vtx
