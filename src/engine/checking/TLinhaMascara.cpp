/*
 * Parses a bet line or draw into bit masks for the numbers and the trevos, keeping the trimmed
 * text beside them. When both sides are made only of two-digit tokens, hits are counted from the
 * masks; otherwise pontosTexto compares the texts.
 */
#include "engine/checking/TLinhaMascara.h"

#include "core/betline/BetLine.h"
#include "core/betline/TCartao.h"

namespace vtx {

namespace {

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TLinhaMascara TLinhaMascara::ler(std::string_view texto, bool comEspecial)
{
    TLinhaMascara m;
    // When comEspecial is false, a "|" stays in the numbers part, so its token is not two digits
    // and clears exata.
    const std::size_t bar = comEspecial ? texto.find('|') : std::string_view::npos;
    if (bar == std::string_view::npos) {
        m.numeros = std::string(trimBlanks(texto));
    } else {
        m.numeros = std::string(trimBlanks(texto.substr(0, bar)));
        m.especial = std::string(trimBlanks(texto.substr(bar + 1)));
    }

    const std::string_view s = m.numeros;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        const std::string_view tok = s.substr(i, j - i);
        // A token such as "5" or "100" clears exata but sets no bit, so pontos then falls back to
        // the text comparison for this line.
        if (tok.size() == 2 && digit(tok[0]) && digit(tok[1])) {
            int v = (tok[0] - '0') * 10 + (tok[1] - '0');
            // "00" stands for 100, which lands on bit 36 of hi.
            if (v == 0)
                v = 100;
            if (v < 64)
                m.lo |= std::uint64_t(1) << v;
            else
                m.hi |= std::uint64_t(1) << (v - 64);
        } else {
            m.exata = false;
        }
        i = j;
    }

    // Trevos are single digits in bets and zero-filled in stored draws; read as numbers, both
    // forms meet.
    const std::string_view e = m.especial;
    i = 0;
    while (i < e.size()) {
        if (!digit(e[i])) {
            ++i;
            continue;
        }
        // A run of digits is read as one number, so "1" and "01" both set bit 1; anything above 31
        // is held at 31 so the shift stays inside the 32-bit mask.
        int v = 0;
        while (i < e.size() && digit(e[i])) {
            v = v * 10 + (e[i] - '0');
            if (v > 31)
                v = 31;
            ++i;
        }
        m.trevos |= std::uint32_t(1) << v;
    }
    return m;
}

// Reached only when either side holds a token that is not two digits; both texts go to the
// membership count of bet lines.
int TLinhaMascara::pontosTexto(const TLinhaMascara& sorteio) const
{
    return TCartao::membershipCount(numeros, sorteio.numeros);
}

} // namespace vtx
