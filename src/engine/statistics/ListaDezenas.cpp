#include "engine/statistics/ListaDezenas.h"

#include "core/betline/TFormatar.h"

#include <algorithm>

namespace vtx {

std::string LinhaDezena::texto() const
{
    return ListaDezenas::dezena(dezena) + ';' + TFormatar::zeroPadded(valor, 4);
}

std::string ListaDezenas::dezena(int n)
{
    return TFormatar::zeroPadded(n, 2);
}

void ListaDezenas::ordenar(std::vector<LinhaDezena>& linhas, OrdemLista ordem)
{
    if (ordem == OrdemLista::Dezena)
        std::sort(linhas.begin(), linhas.end(),
            [](const LinhaDezena& a, const LinhaDezena& b) { return a.dezena < b.dezena; });
    else
        std::sort(linhas.begin(), linhas.end(), [](const LinhaDezena& a, const LinhaDezena& b) {
            return a.valor != b.valor ? a.valor > b.valor : a.dezena > b.dezena;
        });
}

} // namespace vtx
