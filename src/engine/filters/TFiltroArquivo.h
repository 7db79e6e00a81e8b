#pragma once
// One input file of a batch run, as the batch grid lists it.

#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

struct TFiltroArquivo {
    std::string Arquivo; // file name (UTF-8)
    std::string Local; // full path (UTF-8)
    std::int64_t Linhas = 0; // counted before filtering

    bool operator==(const TFiltroArquivo&) const = default;
};

using TListaFiltroArquivo = std::vector<TFiltroArquivo>;

} // namespace vtx
