#include "engine/statistics/TFrequenciaDezenas.h"

#include "core/progress/Progress.h"

#include <algorithm>
#include <bit>

namespace vtx {

std::array<int, 100> TFrequenciaDezenas::contar(const TSorteiosEstatistica& sorteios, Progress* progresso)
{
    std::array<int, 100> cont {};
    if (progresso)
        progresso->begin(static_cast<std::int64_t>(sorteios.size()));
    for (std::size_t i = 0; i < sorteios.size(); ++i) {
        const Mask128& m = sorteios.primeiras(i);
        for (std::uint64_t w = m.lo; w; w &= w - 1)
            ++cont[std::countr_zero(w)];
        for (std::uint64_t w = m.hi; w; w &= w - 1) {
            const int n = 64 + std::countr_zero(w);
            if (n < 100)
                ++cont[n];
        }
        if (progresso)
            progresso->step(static_cast<std::int64_t>(i + 1));
    }
    return cont;
}

ResultadoFrequencia TFrequenciaDezenas::gerar(const TSorteiosEstatistica& sorteios,
    const JogoEstatistica& jogo, int qtdeBarras, bool maisSaem, Progress* progresso)
{
    const std::array<int, 100> cont = contar(sorteios, progresso);
    ResultadoFrequencia r;
    for (int n = std::max(jogo.inicio, 0); n <= std::min(jogo.fim, 99); ++n)
        r.linhas.push_back({ n, cont[static_cast<std::size_t>(n)] });
    ListaDezenas::ordenar(r.linhas, OrdemLista::Valor);

    // The list's order is already the "mais" order of the bars; "menos" is its reverse.
    const std::size_t q = std::min(r.linhas.size(), static_cast<std::size_t>(std::max(qtdeBarras, 0)));
    if (maisSaem)
        r.barras.assign(r.linhas.begin(), r.linhas.begin() + static_cast<std::ptrdiff_t>(q));
    else
        r.barras.assign(r.linhas.rbegin(), r.linhas.rbegin() + static_cast<std::ptrdiff_t>(q));
    return r;
}

} // namespace vtx
