#include "core/betline/Totais.h"

#include "core/betline/TFormatar.h"

namespace vtx::detail {

Totais totaisInteiros(std::int64_t cards, double price)
{
    return { "Total Cartão: " + std::to_string(cards),
        "Total R$: " + TFormatar::number(static_cast<long double>(cards) * price) };
}

Totais totaisReais(long double cards, double price)
{
    return { "Total Cartão: " + TFormatar::general(cards), "Total R$: " + TFormatar::number(cards * price) };
}

} // namespace vtx::detail
