#pragma once
// The two counters of the generating pages: "Total Cartão: <cards>" and
// "Total R$: <cards x price as ###,###,##0.00>".

#include <concepts>
#include <cstdint>
#include <string>

namespace vtx {

struct Totais {
    std::string cartoes;
    std::string reais;
};

namespace detail {
Totais totaisInteiros(std::int64_t cards, double price);
Totais totaisReais(long double cards, double price);
} // namespace detail

// Integer card counts print as integers; real counts (combinations) with the general float
// format, so 50063860 reads "50063860" either way.
template <std::integral T> Totais totais(T cards, double price)
{
    return detail::totaisInteiros(static_cast<std::int64_t>(cards), price);
}

template <std::floating_point T> Totais totais(T cards, double price)
{
    return detail::totaisReais(static_cast<long double>(cards), price);
}

} // namespace vtx
