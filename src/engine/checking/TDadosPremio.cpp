/*
 * Builds a check's money data from the given tier table, the game's prices and tier range, and the
 * month and team prizes read from the settings file.
 */
#include "engine/checking/TDadosPremio.h"

#include "core/catalog/TInfoJogo.h"

namespace vtx {

TDadosPremio TDadosPremio::deJogo(
    const TInfoJogo& info, const TTabelaPremios& tabela, const std::filesystem::path& settings)
{
    TDadosPremio d;
    d.tabela = tabela;
    d.precos = info.precos;
    d.premInicio = info.premInicio;
    d.premFim = info.premFim;
    d.premiacaoMes = TInfoJogo::PremiacaoMes(settings);
    d.premiacaoTime = TInfoJogo::PremiacaoTime(settings);
    return d;
}

} // namespace vtx
