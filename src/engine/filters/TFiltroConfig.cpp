#include "engine/filters/TFiltroConfig.h"

#include "core/betline/BetLine.h"

#include <charconv>

namespace vtx {

namespace {

int toInt(const std::string& text)
{
    int v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ')
        ++b;
    while (e > b && e[-1] == ' ')
        --e;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && ptr == e ? v : 0;
}

} // namespace

TFiltroConfig TFiltroConfig::from(const TFiltroInfo& info)
{
    TFiltroConfig c;
    c.Operador = info.Operador;
    c.Valor = toInt(info.Valor);
    // The numbers of "Conjunto de Dezenas" as bet lines write them: a typed "1 6 12" must match "01".
    c.ValorTexto = info.Filtro == 0 ? normalizeLine(info.Valor, true) : info.Valor;
    c.Item = info.Item;
    c.ConcursoDe = info.ConcursoDe;
    c.ConcursoAte = info.ConcursoAte;
    return c;
}

} // namespace vtx
