#include "engine/checking/TTrevoPremiados.h"

namespace vtx {

std::string_view TTrevoPremiados::TextoTrevo(int codigo)
{
    switch (codigo) {
    case 62:
    case 52:
    case 42:
    case 32:
    case 22:
        return "trevo com 2 pontos       ";
    case 61:
    case 51:
    case 41:
        return "trevo com 1 ponto ou zero";
    case 31:
    case 21:
        return "trevo com 1 ponto        ";
    default:
        return {};
    }
}

void TTrevoPremiados::Adicionar(int pontos, int trevos, std::int64_t vezes)
{
    if (pontos < 2 || pontos > 6 || trevos < 0)
        return;
    if (trevos == 0)
        trevos = 1;
    // A code is the text of the hits followed by the text of the trevos; trevo counts beyond 9
    // make no code of the table, so they are never counted.
    if (trevos > 9)
        return;
    m_porCodigo[static_cast<std::size_t>(pontos * 10 + trevos)] += vezes;
}

void TTrevoPremiados::Apurar()
{
    for (std::size_t i = 0; i < kCodigos.size(); ++i)
        m_contagens[i] = m_porCodigo[static_cast<std::size_t>(kCodigos[i])];
}

long double TTrevoPremiados::SomaValores() const
{
    long double s = 0;
    for (long double v : m_valores)
        s += v;
    return s;
}

void TTrevoPremiados::Juntar(const TTrevoPremiados& outro)
{
    for (std::size_t i = 0; i < m_porCodigo.size(); ++i)
        m_porCodigo[i] += outro.m_porCodigo[i];
}

} // namespace vtx
