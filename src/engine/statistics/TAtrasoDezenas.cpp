#include "engine/statistics/TAtrasoDezenas.h"

#include "core/progress/Progress.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vtx {

ResultadoAtraso TAtrasoDezenas::gerar(
    const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo, int qtdeBarras, Progress* progresso)
{
    // One pass over the draws, oldest first: at each draw of a number its wait since the
    // previous one is known.
    struct Estado {
        int ultimo = -1; // index of the newest draw holding the number so far
        int maior = 0;
        long long soma = 0;
        int vezes = 0;
    };
    std::array<Estado, 100> est {};
    const int total = static_cast<int>(sorteios.size());
    if (progresso)
        progresso->begin(total);
    const auto visto = [&](int n, int i) {
        Estado& e = est[static_cast<std::size_t>(n)];
        const int espera = i - e.ultimo - 1;
        e.maior = std::max(e.maior, espera);
        e.soma += espera;
        ++e.vezes;
        e.ultimo = i;
    };
    for (int i = 0; i < total; ++i) {
        const Mask128& m = sorteios.todas(static_cast<std::size_t>(i));
        for (std::uint64_t w = m.lo; w; w &= w - 1)
            visto(std::countr_zero(w), i);
        for (std::uint64_t w = m.hi; w; w &= w - 1) {
            const int n = 64 + std::countr_zero(w);
            if (n < 100)
                visto(n, i);
        }
        if (progresso)
            progresso->step(i + 1);
    }

    ResultadoAtraso r;
    for (int n = std::max(jogo.inicio, 0); n <= std::min(jogo.fim, 99); ++n) {
        const Estado& e = est[static_cast<std::size_t>(n)];
        AtrasoDezena d;
        d.dezena = n;
        d.atual = total - 1 - e.ultimo;
        d.maior = std::max(e.maior, d.atual);
        d.vezes = e.vezes;
        d.media = e.vezes ? static_cast<double>(e.soma) / e.vezes : 0.0;
        r.detalhes.push_back(d);
        r.linhas.push_back({ n, d.atual });
    }
    ListaDezenas::ordenar(r.linhas, OrdemLista::Valor);
    const std::size_t q = std::min(r.linhas.size(), static_cast<std::size_t>(std::max(qtdeBarras, 0)));
    r.barras.assign(r.linhas.begin(), r.linhas.begin() + static_cast<std::ptrdiff_t>(q));
    return r;
}

} // namespace vtx
