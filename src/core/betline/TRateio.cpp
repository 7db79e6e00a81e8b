#include "core/betline/TRateio.h"

#include <stdexcept>
#include <string>

namespace vtx {

double TRateio::valor(const TTabelaPremios& premios, int indice)
{
    if (indice < 0 || indice >= static_cast<int>(premios.size()))
        throw std::out_of_range("Índice de premiação fora do intervalo: " + std::to_string(indice));
    return premios[static_cast<std::size_t>(indice)];
}

double TRateio::total(const TTabelaPremios& premios, const TTabelaGanhadores& ganhadores)
{
    long double sum = 0;
    for (std::size_t i = 0; i < premios.size(); ++i)
        sum += static_cast<long double>(ganhadores[i]) * premios[i];
    return static_cast<double>(sum);
}

} // namespace vtx
