/*
 * Collects the month or team prizes found and keeps a running total of them, then values that
 * total at the team or month prize.
 */
#include "engine/checking/TCartelasPremTimeMes.h"

#include "core/catalog/TInfoJogo.h"

namespace vtx {

void TCartelasPremTimeMes::Adicionar(int linha, int quantidade)
{
    m_itens.push_back({ linha, quantidade });
    m_total += quantidade;
}

long double TCartelasPremTimeMes::ValorPremiacao(int tipo, const std::filesystem::path& settings) const
{
    // Only the prize of the asked type is read from the settings; the other is passed as 0, and an
    // unknown type reads nothing.
    if (tipo == kTime)
        return ValorPremiacao(tipo, TInfoJogo::PremiacaoTime(settings), 0.0);
    if (tipo == kMes)
        return ValorPremiacao(tipo, 0.0, TInfoJogo::PremiacaoMes(settings));
    return 0;
}

long double TCartelasPremTimeMes::ValorPremiacao(int tipo, double premiacaoTime, double premiacaoMes) const
{
    if (tipo == kTime)
        return static_cast<long double>(premiacaoTime) * m_total;
    if (tipo == kMes)
        return static_cast<long double>(premiacaoMes) * m_total;
    return 0;
}

} // namespace vtx
