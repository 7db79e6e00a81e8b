#pragma once
// A bet line or a draw read once into bit masks, so that hits are two popcounts. Two-digit tokens
// ("00" as 100) are exact; a line holding any other token keeps its text and is compared by the
// membership count of bet lines instead.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace vtx {

struct TLinhaMascara {
    std::uint64_t lo = 0; // numbers 0..63
    std::uint64_t hi = 0; // numbers 64..127
    std::uint32_t trevos = 0; // trevo digits (bit = value), +Milionária only
    bool exata = true; // every token was a two-digit number
    std::string numeros; // the numbers part, trimmed
    std::string especial; // the part after "|", trimmed

    // Splits at the first "|" when `comEspecial`, else takes the whole text as numbers.
    static TLinhaMascara ler(std::string_view texto, bool comEspecial);

    // (length of the numbers part + 1) div 3.
    int quantidade() const { return static_cast<int>((numeros.size() + 1) / 3); }

    // How many of this line's numbers the draw holds.
    int pontos(const TLinhaMascara& sorteio) const
    {
        if (exata && sorteio.exata)
            return std::popcount(lo & sorteio.lo) + std::popcount(hi & sorteio.hi);
        return pontosTexto(sorteio);
    }
    int pontosTrevo(const TLinhaMascara& sorteio) const { return std::popcount(trevos & sorteio.trevos); }

private:
    int pontosTexto(const TLinhaMascara& sorteio) const;
};

} // namespace vtx
