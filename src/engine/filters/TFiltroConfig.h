#pragma once
// The parameters one filter test reads, taken from a configured filter.

#include "engine/filters/TFiltroInfo.h"

#include <string>

namespace vtx {

struct TFiltroConfig {
    int Operador = 0;
    int Valor = 0; // the value as an integer (layouts 0 and 2)
    std::string ValorTexto; // the value as text (layout 1)
    int Item = 0;
    int ConcursoDe = 0; // "Base de Resultados": the contest range, 0 = open end
    int ConcursoAte = 0;

    // Unreadable integer values read as 0, as an empty spin box does.
    static TFiltroConfig from(const TFiltroInfo& info);
};

} // namespace vtx
