#include "engine/statistics/TSorteiosEstatistica.h"

#include <algorithm>
#include <numeric>

namespace vtx {

Mask128 TSorteiosEstatistica::mascara(std::string_view texto, int limite)
{
    Mask128 m;
    int lidos = 0;
    std::size_t i = 0;
    while (i < texto.size() && (limite <= 0 || lidos < limite)) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == ','))
            ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ' && texto[i] != ',')
            ++i;
        const std::string_view peca = texto.substr(inicio, i - inicio);
        if (peca.empty() || peca.size() > 3)
            continue;
        int v = 0;
        bool numero = true;
        for (char c : peca) {
            if (c < '0' || c > '9') {
                numero = false;
                break;
            }
            v = v * 10 + (c - '0');
        }
        if (!numero || v > 99)
            continue;
        m.set(v);
        ++lidos;
    }
    return m;
}

TSorteiosEstatistica::TSorteiosEstatistica(const std::vector<SorteioEstatistica>& sorteios, int premFim)
{
    std::vector<std::size_t> ordem(sorteios.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t { 0 });
    std::stable_sort(ordem.begin(), ordem.end(),
        [&](std::size_t a, std::size_t b) { return sorteios[a].concurso < sorteios[b].concurso; });
    m_concursos.reserve(ordem.size());
    m_todas.reserve(ordem.size());
    m_primeiras.reserve(ordem.size());
    for (std::size_t i : ordem) {
        const SorteioEstatistica& s = sorteios[i];
        m_concursos.push_back(s.concurso);
        m_todas.push_back(mascara(s.dezenas));
        m_primeiras.push_back(premFim > 0 ? mascara(s.dezenas, premFim) : m_todas.back());
    }
}

} // namespace vtx
