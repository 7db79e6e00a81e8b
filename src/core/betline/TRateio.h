#pragma once
// Prize tables: 100 amounts and 100 winner counts, both indexed by the prize-tier code.

#include <array>
#include <cstdint>

namespace vtx {

using TTabelaPremios = std::array<double, 100>;
using TTabelaGanhadores = std::array<std::int32_t, 100>;

class TRateio {
public:
    TRateio() = delete;

    // The amount at a tier code; throws std::out_of_range outside 0..99.
    static double valor(const TTabelaPremios& premios, int indice);

    // Sum of count x amount over the 100 tier codes. Summed in extended precision so that the
    // total shows the same cents as adding the formatted amounts by hand.
    static double total(const TTabelaPremios& premios, const TTabelaGanhadores& ganhadores);
};

} // namespace vtx
